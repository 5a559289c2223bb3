// The settings scrambler, the date text and the update reminder, on a real settings file.
#include "platform/settings_store.h"
#include "shell/scrambler.h"
#include "shell/update_reminder.h"
#include "support/fakes.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace seerlex;
using namespace seerlex::test;

// The fake clock's date serves as today; each test starts from fresh fakes and an empty stored
// value, and reads or writes that value through the same scrambled key and text as the reminder.
class TestUpdateReminder : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    std::unique_ptr<FakeServices> fakes;

    const QString section = QStringLiteral("Settings");
    // The key itself is kept scrambled, so reaching the stored value means scrambling "Duration"
    // the same way.
    QString storedKey() const { return ScrambleText(QStringLiteral("Duration")); }
    QString stored() const { return UnscrambleText(GetSetting(section, storedKey())); }
    void store(const QString& text) { SaveSetting(section, storedKey(), ScrambleText(text)); }

private slots:
    // Pointing XDG_CONFIG_HOME at the temporary directory keeps the settings written here out of
    // the user's own configuration.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config.path().toUtf8()); }
    void init()
    {
        fakes = std::make_unique<FakeServices>();
        // Clearing the value makes every test a first run unless it stores a date itself.
        SaveSetting(section, storedKey(), QString());
    }
    void cleanup()
    {
        fakes.reset();
        // Tests that change the default locale would otherwise pass it on to the next test.
        QLocale::setDefault(QLocale::c());
    }

    // Scrambling adds 85 to each code, so 170 is the highest that stays within 255 (170 + 85 =
    // 255); "A" becomes 65 + 85 = 150.
    void scramblingRoundTripsEveryCodeUpTo170()
    {
        QString all;
        for (int code = 0; code <= 170; ++code)
            all += QChar(code);
        QCOMPARE(ScrambleText(all).size(), all.size());
        QCOMPARE(UnscrambleText(ScrambleText(all)), all);
        QCOMPARE(ScrambleText(QStringLiteral("A")), QString(QChar(65 + 85)));
    }

    void charactersThatCannotBeShiftedAreDropped()
    {
        QCOMPARE(ScrambleText(QStringLiteral("a\u00ffb")), ScrambleText(QStringLiteral("ab")));  // 255 + 85 > 255
        // 171 + 85 = 256, one past the range, so the only character is dropped and nothing is
        // left.
        QCOMPARE(ScrambleText(QString(QChar(171))), QString());
        // Unscrambling subtracts 85, so code 1 would give -84 and is dropped.
        QCOMPARE(UnscrambleText(QStringLiteral("\u0001x")), UnscrambleText(QStringLiteral("x")));  // 1 - 85 < 0
        QCOMPARE(ScrambleText(QStringLiteral("\u4e2d")), ScrambleText(QStringLiteral("?")));       // not Latin-1
    }

    void theDateTextReadsBackAsTheSameDate_data()
    {
        QTest::addColumn<QString>("locale");
        // Bulgarian's format ends in a Cyrillic letter, Arabic's and Persian's digits are their own.
        for (const char* name : {"C", "en_US", "en_GB", "de_DE", "ja_JP", "fr_FR", "ko_KR", "bg_BG", "ar_EG", "fa_IR"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void theDateTextReadsBackAsTheSameDate()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // The years fall on both sides of 2000 and as far as 2069, so a year read back in the
        // wrong century fails the comparison.
        for (const QDate date : {QDate(2026, 12, 12), QDate(2031, 1, 2), QDate(1999, 12, 31), QDate(2069, 7, 4)}) {
            const QString text = dateText(date);
            QCOMPARE(dateFromText(text), date);
            // The round trip holds only if dateText yields codes the scrambler keeps, whatever the
            // locale's digits or letters.
            QCOMPARE(UnscrambleText(ScrambleText(text)), text);
        }
    }

    // A date stored in a session without a language set, read back once the user has one.
    void aDateStoredUnderThePlainLocaleReadsBackUnderAnother()
    {
        // The guard puts the system locale back even when a comparison fails and the test leaves
        // early.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        QLocale::setDefault(QLocale::c());
        const QString text = dateText(QDate(2026, 12, 14));
        for (const char* name : {"de_DE", "en_US", "ja_JP"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(name)));
            QCOMPARE(dateFromText(text), QDate(2026, 12, 14));
        }
    }

    void firstRunStoresTodayAndAsksNothing()
    {
        // Nothing is stored yet, so the reminder only writes today's date.
        RemindOfUpdate();
        QVERIFY(fakes->messages->shown.empty());
        QCOMPARE(dateFromText(stored()), fakes->clock->date);
    }

    void theQuestionComesFifteenDaysAwayEitherWay_data()
    {
        QTest::addColumn<int>("daysFromToday");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("answer");  // 1 yes, 0 no
        // The question appears only at 15 days or more from today, in the past or the future;
        // where nothing is asked, the answer column goes unused.
        QTest::newRow("14 days ago") << -14 << false << 0;
        QTest::newRow("14 days ahead") << 14 << false << 0;
        QTest::newRow("today") << 0 << false << 0;
        QTest::newRow("15 days ago, No") << -15 << true << 0;
        QTest::newRow("15 days ahead, No") << 15 << true << 0;
        QTest::newRow("15 days ago, Yes") << -15 << true << 1;
        QTest::newRow("a year ahead, Yes") << 365 << true << 1;
    }
    void theQuestionComesFifteenDaysAwayEitherWay()
    {
        QFETCH(int, daysFromToday);
        QFETCH(bool, asked);
        QFETCH(int, answer);
        const QDate today = fakes->clock->date;
        store(dateText(today.addDays(daysFromToday)));
        // The answer is queued before the call and stays unused when no question appears.
        fakes->messages->answers.push_back(answer ? MessageBox::Answer::Yes : MessageBox::Answer::No);

        RemindOfUpdate();

        QCOMPARE(fakes->messages->shown.size(), size_t(asked));
        if (!asked) {
            QCOMPARE(dateFromText(stored()), today.addDays(daysFromToday));
            return;
        }
        QCOMPARE(fakes->messages->shown[0].text,
                 QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"));
        QCOMPARE(fakes->messages->shown[0].buttons, MessageBox::Buttons::YesNo);
        // After a question the stored date becomes today whatever the answer, which is why a
        // second call on the same day asks nothing.
        QCOMPARE(dateFromText(stored()), today);
        QCOMPARE(fakes->browser->opened.size(), size_t(answer));
        if (answer)
            QCOMPARE(fakes->browser->opened[0].path(), QStringLiteral("/download-seerlex.html"));

        RemindOfUpdate();  // the same day: no second question
        QCOMPARE(fakes->messages->shown.size(), 1u);
    }

    void aStoredValueThatIsNoDateIsLeftAlone()
    {
        store(QStringLiteral("not a date"));
        // An unreadable value makes the reminder throw before it asks anything or rewrites the
        // setting.
        QVERIFY_THROWS_EXCEPTION(std::exception, RemindOfUpdate());  // start-up passes over the failing step
        QVERIFY(fakes->messages->shown.empty());
        QCOMPARE(stored(), QStringLiteral("not a date"));
    }
};

QTEST_GUILESS_MAIN(TestUpdateReminder)
#include "test_update_reminder.moc"
