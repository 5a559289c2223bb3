// The Search button and Enter in the search box, on real widgets and a real dictionary file.
#include "support/main_window_fixture.h"

using namespace seerlex;
using namespace seerlex::test;

namespace {
const QStringList kKeys = {"Aura", "Aura Reading", "Human Aura", "Ångström Light", "Tarot"};
const QString kEnterTerm = QStringLiteral("Please Enter Search Term");
const QString kNotFound = QStringLiteral(
    "Keyword not found - Please search in google\rOr write to us so that we can add the term in our dictionary");
}  // namespace

class TestSearchCommands : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowFixture> app;

    void run(const QString& entry)
    {
        if (entry == u"button") {
            app->panel()->cmdSearch->click();
        } else {
            app->panel()->txtKey->setFocus();
            QTest::keyClick(app->panel()->txtKey, Qt::Key_Return);
        }
    }

private slots:
    void initTestCase() { defineForms(); }
    void init() { app = std::make_unique<MainWindowFixture>(entriesFor(kKeys)); }
    void cleanup() { app.reset(); }

    void searches_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("navigated");
        QTest::addColumn<QStringList>("messages");  // each an information box
        QTest::addColumn<bool>("focusInBox");

        // The button sends the trimmed box text, in the case typed, to the definition pane.
        QTest::newRow("button, exact prefix") << "button" << "optExact" << " AURA " << QStringList{"Aura", "Aura Reading"}
                                              << QStringList{"AURA"} << QStringList{} << false;
        QTest::newRow("button, phrase keeps its case") << "button" << "optExact" << "Aura Reading" << QStringList{"Aura Reading"}
                                                       << QStringList{"Aura Reading"} << QStringList{} << false;
        QTest::newRow("button, wildcard untrimmed") << "button" << "optWildCard" << " aura" << QStringList{"Human Aura"}
                                                    << QStringList{"aura"} << QStringList{} << false;
        QTest::newRow("button, wildcard Unicode") << "button" << "optWildCard" << "*ÅNG*" << QStringList{"Ångström Light"}
                                                  << QStringList{"*ÅNG*"} << QStringList{} << false;
        // Text pasted with line breaks: they are the spaces they look like in the box.
        QTest::newRow("button, line breaks pasted") << "button" << "optExact" << "Aura\r\nReading\n" << QStringList{"Aura Reading"}
                                                    << QStringList{"Aura Reading"} << QStringList{} << false;
        QTest::newRow("button, spaces only") << "button" << "optExact" << "   " << kKeys << QStringList{}
                                             << QStringList{kEnterTerm} << true;
        QTest::newRow("button, not found") << "button" << "optExact" << "xyz" << QStringList{} << QStringList{}
                                           << QStringList{kNotFound} << true;
        // Enter shows the pane without navigating it.
        QTest::newRow("Enter, exact") << "enter" << "optExact" << "aura" << QStringList{"Aura", "Aura Reading"}
                                      << QStringList{} << QStringList{} << true;
        QTest::newRow("Enter, spaces only: every key") << "enter" << "optExact" << "   " << kKeys << QStringList{}
                                                       << QStringList{} << true;
        QTest::newRow("Enter, wildcard asterisks only") << "enter" << "optWildCard" << "**" << kKeys << QStringList{}
                                                        << QStringList{} << true;
        QTest::newRow("Enter, a line break pasted") << "enter" << "optWildCard" << "human\naura" << QStringList{"Human Aura"}
                                                    << QStringList{} << QStringList{} << true;
        QTest::newRow("Enter, not found") << "enter" << "optWildCard" << "zz" << QStringList{} << QStringList{}
                                          << QStringList{kNotFound} << true;
    }
    void searches()
    {
        QFETCH(QString, entry);
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, navigated);
        QFETCH(QStringList, messages);
        QFETCH(bool, focusInBox);
        app->choose(mode.toLatin1());
        app->type(typed);

        run(entry);

        QCOMPARE(app->listed(), listed);
        QCOMPARE(app->navigations(), navigated);
        QCOMPARE(app->fakes.messages->texts(), messages);
        for (const auto& shown : app->fakes.messages->shown)
            QCOMPARE(shown.icon, MessageBox::Icon::Information);
        QCOMPARE(app->focusInBox(), focusInBox);
        QVERIFY(MainWindowFixture::visible("frmMain"));
        // Hiding a window that is not there does not make it: its load would search the web.
        QVERIFY(!forms().isLoaded(QStringLiteral("frmBrowser")));
    }

    void aPaneTheSearchHasToMakeAnewIsShown()
    {
        forms().unload(QStringLiteral("frmMain"));
        app->type(QStringLiteral("aura"));
        app->panel()->cmdSearch->click();
        QVERIFY(MainWindowFixture::visible("frmMain"));
        QCOMPARE(app->navigations().last(), QStringLiteral("aura"));
    }

    void wildcardModeKeepsThePatternInStrLink()
    {
        app->choose("optWildCard");
        app->type(QStringLiteral(" A*ra"));
        app->panel()->cmdSearch->click();
        QCOMPARE(strLink, QStringLiteral(" ara"));
    }

    void enterOnAnEmptyBoxRestoresTheListThenAsks()
    {
        app->type(QStringLiteral("aura"));
        app->panel()->cmdSearch->click();
        app->panel()->txtKey->blockSignals(true);  // emptied without the change handler's refill
        app->type(QString());
        app->panel()->txtKey->blockSignals(false);
        QCOMPARE(app->listed().size(), 2);
        QTest::keyClick(app->panel()->txtKey, Qt::Key_Enter);
        QCOMPARE(app->listed(), kKeys);
        QCOMPARE(app->fakes.messages->texts(), QStringList{kEnterTerm});
    }

    void otherKeysSearchNothing()
    {
        app->type(QStringLiteral("xyz"));
        int keyAscii = 'a';
        app->panel()->txtKey_KeyPress(keyAscii);
        QCOMPARE(keyAscii, int('a'));
        QCOMPARE(app->listed(), kKeys);
        QVERIFY(app->fakes.messages->shown.empty());
    }

    void webSearchModeOpensAFreshWebSearchWindow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::newRow("button") << "button" << "aura";
        QTest::newRow("Enter, even on an empty box") << "enter" << "";
    }
    void webSearchModeOpensAFreshWebSearchWindow()
    {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        app->type(QStringLiteral("aura"));
        app->panel()->cmdSearch->click();  // a list of matches to leave alone
        const QStringList before = app->listed();
        forms().show(QStringLiteral("frmBrowser"));
        QPointer<QWidget> first = forms().find(QStringLiteral("frmBrowser"));
        app->definitionView()->calls.clear();
        app->choose("optGoogle");
        app->type(typed);

        run(entry);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!first);  // unloaded ...
        QVERIFY(MainWindowFixture::visible("frmBrowser"));  // ... and made afresh
        QCOMPARE(app->listed(), typed.isEmpty() ? kKeys : before);  // emptying the box refilled it
        QVERIFY(app->navigations().isEmpty());
        QVERIFY(app->fakes.messages->shown.empty());
    }

    void optionsSendTheFocusToTheBox()
    {
        for (const char* mode : {"optWildCard", "optGoogle", "optExact"}) {
            app->mdi()->setFocus();
            QTest::mouseClick(app->panel()->findChild<QRadioButton*>(QLatin1String(mode)), Qt::LeftButton);
            QVERIFY(app->focusInBox());
        }
    }

    void aDictionaryThatCannotBeReadIsReported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("entry");
        QTest::newRow("missing, Search") << "missing" << "search";
        // Cut short: SQLite's own words name neither the file nor what to do.
        QTest::newRow("damaged, Search") << "damaged" << "search";
        QTest::newRow("damaged, Display") << "damaged" << "display";
        QTest::newRow("damaged, box emptied") << "damaged" << "emptied";
        QTest::newRow("empty file, Search") << "empty" << "search";
    }
    void aDictionaryThatCannotBeReadIsReported()
    {
        QFETCH(QString, file);
        QFETCH(QString, entry);
        const QString path = app->folder.dictionary();
        app->type(QStringLiteral("aura"));
        if (file == u"missing")
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(QFile(path).resize(file == u"empty" ? 0 : 4096));
        if (entry == u"search")
            app->panel()->cmdSearch->click();
        else if (entry == u"display")
            app->panel()->cmdDisplay->click();
        else
            app->type(QString());
        if (entry != u"emptied")
            QCOMPARE(app->listed(), kKeys);
        QCOMPARE(app->fakes.messages->shown.size(), 1u);
        QCOMPARE(app->fakes.messages->shown[0].icon, MessageBox::Icon::Critical);
        const QString text = app->fakes.messages->shown[0].text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Reinstall Seerlex")), qPrintable(text));
        if (file == u"damaged")
            QVERIFY2(text.contains(QStringLiteral("malformed")), qPrintable(text));
        QVERIFY(app->navigations().isEmpty());
    }
};

QTEST_MAIN(TestSearchCommands)
#include "test_search_commands.moc"
