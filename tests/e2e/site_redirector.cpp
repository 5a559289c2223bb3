#include "site_redirector.h"

namespace seerlex::e2e {

SiteRedirector::SiteRedirector(const QUrl& server, const QStringList& hosts) : server_(server), hosts_(hosts) {}

void SiteRedirector::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QUrl url = info.requestUrl();
    const QString scheme = url.scheme();
    if (scheme != u"http" && scheme != u"https" && scheme != u"ws" && scheme != u"wss" && scheme != u"ftp")
        return;  // about:, data:, the engine's own pages
    if (url.host() == u"127.0.0.1")
        return;
    requested << url;
    if (!hosts_.contains(url.host(), Qt::CaseInsensitive)) {
        info.block(true);
        return;
    }
    QUrl local = server_;
    const QString path = url.path(QUrl::FullyEncoded);
    local.setPath(path.isEmpty() ? QStringLiteral("/") : path, QUrl::TolerantMode);
    local.setQuery(url.query(QUrl::FullyEncoded), QUrl::TolerantMode);
    info.redirect(local);
}

}  // namespace seerlex::e2e
