#pragma once

#include <QStringList>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

namespace seerlex::e2e {

// Installed by web tests only: sends every request for the program's own web sites to the
// test's local server (path and query kept) and blocks any other request that would leave
// the machine. Remembers the addresses the pages asked for, in order.
class SiteRedirector : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    SiteRedirector(const QUrl& server, const QStringList& hosts);
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

    QList<QUrl> requested;

private:
    QUrl server_;
    QStringList hosts_;
};

}  // namespace seerlex::e2e
