// What a web view opens for a typed text: addresses as they stand, anything else a search.
#include "platform/web_address.h"

#include <QUrlQuery>
#include <QtTest>

using namespace seerlex;

namespace {
// The results address that every text other than an address is sent to. The second test expects
// exactly this address back once the query is removed, so the typed text may only travel in the
// query.
const QString kResults = QStringLiteral("https://search.example/results");
}

class TestWebAddress : public QObject {
    Q_OBJECT

private slots:
    void addressesOpenAsTheyStand_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened");
        QTest::newRow("http") << "http://www.seerlexsoft.example/aura.html" << "http://www.seerlexsoft.example/aura.html";
        QTest::newRow("https with query") << "https://example.org/a?b=c&d=e" << "https://example.org/a?b=c&d=e";
        QTest::newRow("blank page") << "about:blank" << "about:blank";
        // A host with no scheme gets http put in front of it, as in the IP, IPv6 and localhost
        // rows below, and its port and path are kept.
        QTest::newRow("bare host") << "www.seerlexsoft.example" << "http://www.seerlexsoft.example";
        QTest::newRow("bare host and path") << "example.org/aura" << "http://example.org/aura";
        QTest::newRow("ip and port") << "127.0.0.1:8080/x" << "http://127.0.0.1:8080/x";
        QTest::newRow("ipv6 and port") << "[::1]:8080/x" << "http://[::1]:8080/x";
        QTest::newRow("localhost") << "localhost:8080" << "http://localhost:8080";
        // Blanks around the text are trimmed before the text is judged.
        QTest::newRow("surrounding blanks") << "  http://example.org/  " << "http://example.org/";
        // Empty text opens the blank page, not a search for nothing.
        QTest::newRow("empty") << "" << "about:blank";
    }
    void addressesOpenAsTheyStand()
    {
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        // The comparison is between QUrl values, so two spellings that parse to the same address
        // count as equal.
        QCOMPARE(navigationAddress(typed, kResults), QUrl(opened));
    }

    void otherTextsOpenTheProvidersResults_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("searched");
        QTest::newRow("phrase") << "Aura Reading" << "Aura Reading";
        QTest::newRow("one word") << "aura" << "aura";
        // A trailing dot alone does not make a word a host, so it is searched.
        QTest::newRow("word and dot") << "aura." << "aura.";
        QTest::newRow("plus and ampersand") << "C++ & co #1" << "C++ & co #1";
        QTest::newRow("quotes and backslash") << R"(say "hi" \ o'clock)" << R"(say "hi" \ o'clock)";
        // Other schemes are searched as plain text rather than opened: an unknown one, script,
        // local file, data pages and about pages other than the blank one.
        QTest::newRow("unknown scheme") << "aura:reading" << "aura:reading";
        QTest::newRow("script address") << "javascript:alert(1)" << "javascript:alert(1)";
        QTest::newRow("local file") << "file:///etc/os-release" << "file:///etc/os-release";
        QTest::newRow("page with script") << "data:text/html,%3Cscript%3Ealert(42)%3C/script%3E"
                                         << "data:text/html,%3Cscript%3Ealert(42)%3C/script%3E";
        QTest::newRow("other about page") << "about:version" << "about:version";
        QTest::newRow("non-Latin") << "Ясновидение 霊視" << "Ясновидение 霊視";
        QTest::newRow("trimmed") << "  third eye  " << "third eye";
    }
    void otherTextsOpenTheProvidersResults()
    {
        QFETCH(QString, typed);
        QFETCH(QString, searched);
        const QUrl url = navigationAddress(typed, kResults);
        // Removing the query must leave exactly the results address, so none of the typed text may
        // end up in the host or path.
        QCOMPARE(url.adjusted(QUrl::RemoveQuery), QUrl(kResults));
        // FullyDecoded gives back the text as it was typed. Plus signs, ampersands, quotes and
        // non-Latin letters must all round-trip inside the single q item without splitting it or
        // changing it.
        const QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].first, QStringLiteral("q"));
        QCOMPARE(items[0].second, searched);
        // Spaces must be percent-encoded in the encoded form, never sent raw.
        QVERIFY(!url.toEncoded().contains(' '));
    }
};

QTEST_MAIN(TestWebAddress)
#include "test_web_address.moc"
