// The matching core: which keys a search lists for a box text.
#include "dictionary/ascii_matching.h"
#include "dictionary/mod_dict.h"

#include <QtTest>

using namespace seerlex;

namespace {
const QStringList kKeys = {"Aura", "Aura Reading", "Human Aura", "Ångström Light", "", "Zener Cards", "Paranormal",
                           "Auréole", "Aura Ångström"};

// Where the rules for ASCII answer, they answer as the matcher does.
bool asciiRulesAgree(SearchMode mode, const QString& box, const KeyMatcher& matcher, const QStringList& keys)
{
    const bool wildcard = mode == SearchMode::WildCard;
    const auto term = ascii::searchTerm(wildcard, box.toStdString());
    if (!term)
        return !std::all_of(box.begin(), box.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (QString::fromStdString(*term) != matcher.term())
        return false;
    return std::all_of(keys.begin(), keys.end(), [&](const QString& key) {
        const auto answer = wildcard ? ascii::keyHolds(key.toStdString(), *term) : ascii::keyBegins(key.toStdString(), *term);
        return answer == ascii::Answer::AskUnicode || (answer == ascii::Answer::Yes) == matcher.matches(key);
    });
}

// The keys the matcher lists, asked as Qt strings and as UTF-8, which must agree, as must the
// rules for ASCII.
QStringList listed(SearchMode mode, const QString& box, const QStringList& keys)
{
    const KeyMatcher matcher(mode, box);
    QStringList result;
    QStringList resultUtf8;
    for (const QString& key : keys) {
        if (matcher.matches(key))
            result << key;
        if (matcher.matches(QByteArrayView(key.toUtf8())))
            resultUtf8 << key;
    }
    if (resultUtf8 != result)
        qWarning() << "UTF-8 keys listed" << resultUtf8 << "Qt strings" << result;
    if (!asciiRulesAgree(mode, box, matcher, keys))
        return QStringList{QStringLiteral("the rules for ASCII disagree")};
    return resultUtf8 == result ? result : QStringList{QStringLiteral("the two disagree")};
}

QStringList listed(SearchMode mode, const QString& box) { return listed(mode, box, kKeys); }
}  // namespace

class TestMatching : public QObject {
    Q_OBJECT
private slots:
    void searches_data()
    {
        QTest::addColumn<bool>("wildcard");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("expected");
        const QStringList all = {"Aura", "Aura Reading", "Human Aura", "Ångström Light", "Zener Cards", "Paranormal",
                                 "Auréole", "Aura Ångström"};
        const QStringList aura = {"Aura", "Aura Reading", "Aura Ångström"};
        QTest::newRow("exact is a prefix test") << false << "AURA" << aura;
        QTest::newRow("exact trims spaces only") << false << "  aura  " << aura;
        QTest::newRow("exact, the key goes on past ASCII") << false << "aura å" << QStringList{"Aura Ångström"};
        QTest::newRow("exact, ASCII term, key not ASCII in time") << false << "aure" << QStringList{};
        QTest::newRow("exact keeps a tab") << false << "\taura" << QStringList{};
        QTest::newRow("term longer than the key") << false << "aura readings" << QStringList{};
        QTest::newRow("exact, empty term: every key") << false << "   " << QStringList(kKeys);
        QTest::newRow("exact, Unicode case") << false << "ång" << QStringList{"Ångström Light"};
        QTest::newRow("wildcard is a substring test") << true << "aura" << QStringList{"Aura", "Aura Reading", "Human Aura", "Aura Ångström"};
        QTest::newRow("wildcard, ASCII term in a key that is not") << true << "gstr" << QStringList{"Ångström Light", "Aura Ångström"};
        QTest::newRow("asterisks are removed, not gaps") << true << "a*ra" << QStringList{"Paranormal"};
        QTest::newRow("around the term") << true << "*CARD*" << QStringList{"Zener Cards"};
        QTest::newRow("a lone asterisk: every non-empty key") << true << "*" << all;
        QTest::newRow("several asterisks") << true << "***" << all;
        QTest::newRow("wildcard does not trim") << true << " aura" << QStringList{"Human Aura"};
        QTest::newRow("wildcard, Unicode case") << true << "STRÖM" << QStringList{"Ångström Light", "Aura Ångström"};
        QTest::newRow("no match") << true << "xyz" << QStringList{};
    }
    void searches()
    {
        QFETCH(bool, wildcard);
        QFETCH(QString, box);
        QFETCH(QStringList, expected);
        QCOMPARE(listed(wildcard ? SearchMode::WildCard : SearchMode::Exact, box), expected);
    }

    // The rule is lower-casing then comparing, which is not case folding: the long s is no s,
    // the Kelvin sign lower-cases to k, and a capital dotted I lower-cases to two characters.
    void lowerCasingIsTheRule_data()
    {
        QTest::addColumn<bool>("wildcard");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("long s, exact") << false << QStringLiteral("\u017Fpirit") << QStringList{};
        QTest::newRow("long s, wildcard") << true << QStringLiteral("\u017F") << QStringList{};
        QTest::newRow("Kelvin sign, exact") << false << "kelvin k" << QStringList{QStringLiteral("Kelvin \u212A")};
        QTest::newRow("Kelvin sign, wildcard") << true << "n k" << QStringList{QStringLiteral("Kelvin \u212A")};
        QTest::newRow("dotted I, exact") << false << "istanbul" << QStringList{};
        QTest::newRow("dotted I, wildcard") << true << "istanbul" << QStringList{};
        QTest::newRow("dotted I typed, exact") << false << QStringLiteral("\u0130stan") << QStringList{QStringLiteral("\u0130stanbul")};
        QTest::newRow("dotted I typed, whole key, exact") << false << QStringLiteral("\u0130STANBUL") << QStringList{QStringLiteral("\u0130stanbul")};
        QTest::newRow("dotted I lower-cased, wildcard") << true << QStringLiteral("i\u0307stan") << QStringList{QStringLiteral("\u0130stanbul")};
        QTest::newRow("ASCII term, other keys") << true << "s" << QStringList{"Spirit", "Psychic", QStringLiteral("\u0130stanbul")};
    }
    void lowerCasingIsTheRule()
    {
        QFETCH(bool, wildcard);
        QFETCH(QString, box);
        QFETCH(QStringList, expected);
        const QStringList keys = {"Spirit", QStringLiteral("Kelvin \u212A"), "Psychic", QStringLiteral("\u0130stanbul")};
        QCOMPARE(listed(wildcard ? SearchMode::WildCard : SearchMode::Exact, box, keys), expected);
    }

    void stripWildcards()
    {
        QCOMPARE(StripWildcards(QStringLiteral("*ura*")), QStringLiteral("ura"));
        QCOMPARE(StripWildcards(QStringLiteral("a*ra")), QStringLiteral("ara"));
        QCOMPARE(StripWildcards(QStringLiteral("*")), QString());
        QCOMPARE(KeyMatcher(SearchMode::WildCard, QStringLiteral(" A*ra")).term(), QStringLiteral(" ara"));
    }

    void sameTermIsWholeAndCaseBlind()
    {
        QVERIFY(sameTerm(QStringLiteral("Aura Reading"), QStringLiteral("aura reading")));
        QVERIFY(sameTerm(QStringLiteral("ÅNGSTRÖM"), QStringLiteral("ångström")));
        QVERIFY(!sameTerm(QStringLiteral("Aura "), QStringLiteral("aura")));  // keys are not trimmed
        QVERIFY(!sameTerm(QStringLiteral("Aura Reading"), QStringLiteral("aura")));
        QVERIFY(!sameTerm(QString(), QStringLiteral("aura")));
    }
};

QTEST_GUILESS_MAIN(TestMatching)
#include "test_matching.moc"
