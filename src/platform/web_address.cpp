#include "web_address.h"

#include <algorithm>

namespace seerlex {

namespace {

// A typed or pasted text opens as an address only for a web page or the blank page: a local
// file, or a data: address whose script would run in the pane, is searched for as a phrase, as
// an entry's address of that kind is refused. "aura:reading" is a phrase too.
bool opensAsTyped(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || url == QUrl(QStringLiteral("about:blank"));
}

// A host typed without a scheme: a dotted name, an IP address or localhost, as address bars take
// them. QUrl gives an IPv4 address dotted, whatever form it was typed in, and an IPv6 one is the
// only host it takes with a colon.
bool looksLikeHost(const QString& host)
{
    if (host.isEmpty())
        return false;
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host.contains(u':'))
        return true;
    const int dot = host.indexOf(u'.');
    return dot > 0 && dot < host.size() - 1;
}

bool hasWhiteSpace(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

}  // namespace

QUrl searchResultsAddress(const QString& text, const QString& searchResults)
{
    QUrl address(searchResults);
    // Percent-encoded in full, so that "+", "&" and "#" in the text stay part of it.
    address.setQuery(QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(text)), QUrl::StrictMode);
    return address;
}

QUrl navigationAddress(const QString& text, const QString& searchResults)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return QUrl(QStringLiteral("about:blank"));
    if (hasWhiteSpace(typed))
        return searchResultsAddress(typed, searchResults);

    const QUrl asGiven(typed, QUrl::StrictMode);
    if (asGiven.isValid() && opensAsTyped(asGiven))
        return asGiven;

    const QUrl withScheme(QStringLiteral("http://") + typed, QUrl::StrictMode);
    if (withScheme.isValid() && looksLikeHost(withScheme.host()))
        return withScheme;
    return searchResultsAddress(typed, searchResults);
}

}  // namespace seerlex
