// The Display button and the double-click, on real widgets and a real dictionary file.
#include "support/main_window_fixture.h"

#include <QFile>

using namespace seerlex;
using namespace seerlex::test;

namespace {
const QString kNotFound = QStringLiteral(
    "Keyword not found - Please search in google\rOr write to us so that we can add the term in our dictionary");

const std::vector<Entry> kEntries = {
    {"Aura", "http://127.0.0.1/aura"},
    {"Aura Reading", "http://127.0.0.1/aura-reading"},
    {"TAROT", "http://127.0.0.1/tarot-first"},
    {"Tarot", "http://127.0.0.1/tarot-second"},
    {"Moon ", "http://127.0.0.1/moon"},
};
}  // namespace

class TestEntryDisplay : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindowFixture> app;

    void run(const QString& how)
    {
        if (how == u"Display")
            app->panel()->cmdDisplay->click();
        else if (how == u"mouse")
            doubleClickTheList();
        else
            app->panel()->lstKeys_DblClick();
    }

    // A double-click as the window system delivers it, a click then the second press, in the
    // middle of the list, on an item or on no item.
    void doubleClickTheList()
    {
        app->mdi()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app->mdi()));
        QWidget* list = app->panel()->lstKeys->viewport();
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
        QTest::mouseDClick(list, Qt::LeftButton, {}, list->rect().center());
    }

private slots:
    void initTestCase() { defineForms(); }
    void init() { app = std::make_unique<MainWindowFixture>(kEntries); }
    void cleanup() { app.reset(); }

    void theChosenKeywordOpensItsPage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened");
        QTest::newRow("Display: the item replaces the box") << "Display" << "Aura Reading" << "something else"
                                                           << "http://127.0.0.1/aura-reading";
        QTest::newRow("Display: spaces are not an empty box") << "Display" << "Aura" << "   " << "http://127.0.0.1/aura";
        QTest::newRow("Display: first of two keys differing in case") << "Display" << "Tarot" << "x" << "http://127.0.0.1/tarot-first";
        QTest::newRow("Display: no selection, the box's term") << "Display" << "" << " aura READING "
                                                             << "http://127.0.0.1/aura-reading";
        QTest::newRow("Display: a key with a trailing space never matches") << "Display" << "Moon " << "x" << "moon";
        QTest::newRow("double-click: first of two keys differing in case") << "dblclick" << "Tarot" << ""
                                                                          << "http://127.0.0.1/tarot-first";
        QTest::newRow("double-click: no match keeps the term's case") << "dblclick" << "Moon " << "" << "Moon";
        QTest::newRow("double-click: empty box, nothing selected") << "dblclick" << "" << "" << "";
    }
    void theChosenKeywordOpensItsPage()
    {
        QFETCH(QString, how);
        QFETCH(QString, selected);
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        app->type(typed);
        if (!selected.isEmpty())
            app->select(selected);
        forms().show(QStringLiteral("frmBrowser"));  // in front before the display

        run(how);

        QCOMPARE(app->navigations(), QStringList{opened});
        if (!selected.isEmpty())
            QCOMPARE(app->panel()->txtKey->text(), selected);
        QCOMPARE(strLink, opened);
        QVERIFY(MainWindowFixture::visible("frmMain"));
        QVERIFY(!MainWindowFixture::visible("frmBrowser"));
        QVERIFY(app->fakes.messages->shown.empty());
        QCOMPARE(app->listed().size(), int(kEntries.size()));  // the list is left as it was
    }

    // A Link already in a dictionary that would open a local file or run script is not opened:
    // the user is told so, and the pane stays where it was.
    void anEntryWhosePageIsNoWebPageIsNotOpened_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("link");
        for (const char* how : {"Display", "dblclick"})
            for (const char* link : {"file:///etc/passwd", "data:text/html,<script>alert(1)</script>", "javascript:alert(1)"})
                QTest::addRow("%s %s", how, link) << how << link;
    }
    void anEntryWhosePageIsNoWebPageIsNotOpened()
    {
        QFETCH(QString, how);
        QFETCH(QString, link);
        app.reset();
        app = std::make_unique<MainWindowFixture>(std::vector<Entry>{{"Aura", "http://127.0.0.1/aura"}, {"Local", link}});
        app->type(QStringLiteral("x"));
        app->select(QStringLiteral("Local"));
        run(how);
        QVERIFY(app->navigations().isEmpty());
        QCOMPARE(app->fakes.messages->texts(),
                 QStringList{QStringLiteral("This entry's page cannot be shown\rIts address is not an http or https address")});
        QVERIFY(app->focusInBox());
    }

    // A key of ten megabytes already in a dictionary: its row shows its beginning, cut short,
    // and choosing it still finds its entry by the whole key.
    void aVeryLongKeyIsShownCutShortAndStillFound_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Display") << "Display";
        QTest::newRow("double-click") << "dblclick";
    }
    void aVeryLongKeyIsShownCutShortAndStillFound()
    {
        QFETCH(QString, how);
        const QString key = QStringLiteral("Long ") + QString(10 * 1024 * 1024, u'k');
        app.reset();
        app = std::make_unique<MainWindowFixture>(std::vector<Entry>{{"Aura", "http://127.0.0.1/aura"}, {key, "http://127.0.0.1/long"}});
        const QString shown = app->panel()->lstKeys->model()->index(1, 0).data().toString();
        QVERIFY(shown.size() < 2000);
        QVERIFY(shown.startsWith(QStringLiteral("Long kkk")));
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QCOMPARE(app->panel()->lstKeys->itemText(2), key);
        app->type(QStringLiteral("x"));
        app->select(key);
        run(how);
        QCOMPARE(app->navigations(), QStringList{QStringLiteral("http://127.0.0.1/long")});
    }

    void anEmptyListEndsWithNotFound_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Display") << "Display";
        QTest::newRow("double-click") << "dblclick";
        QTest::newRow("mouse double-click on no item") << "mouse";
    }
    void anEmptyListEndsWithNotFound()
    {
        QFETCH(QString, how);
        app->type(QStringLiteral("aura"));
        app->panel()->lstKeys->clear();
        run(how);
        QCOMPARE(app->fakes.messages->texts(), QStringList{kNotFound});
        QVERIFY(app->focusInBox());
        QVERIFY(app->navigations().isEmpty());
    }

    void displayOnAnEmptyBoxRefillsAndAsks()
    {
        app->type(QStringLiteral("aura"));
        app->panel()->lstKeys->clear();
        app->panel()->txtKey->blockSignals(true);
        app->type(QString());
        app->panel()->txtKey->blockSignals(false);
        app->panel()->cmdDisplay->click();
        QCOMPARE(app->listed().size(), int(kEntries.size()));
        QCOMPARE(app->fakes.messages->texts(), QStringList{QStringLiteral("Please Enter Search Term")});
        QVERIFY(app->focusInBox());
    }

    void webSearchModeReopensTheWindowForDisplayOnly()
    {
        app->choose("optGoogle");
        app->type(QStringLiteral("aura"));
        app->select(QStringLiteral("Tarot"));
        strLink = QStringLiteral("untouched");
        app->panel()->cmdDisplay->click();
        QVERIFY(MainWindowFixture::visible("frmBrowser"));
        QCOMPARE(strLink, QStringLiteral("untouched"));
        QVERIFY(app->navigations().isEmpty());

        app->panel()->lstKeys_DblClick();  // the double-click does not look at the mode
        QCOMPARE(app->navigations(), QStringList{"http://127.0.0.1/tarot-first"});
        QVERIFY(!MainWindowFixture::visible("frmBrowser"));
    }

    void theDoubleClickBringsBackAClosedPane()
    {
        app->select(QStringLiteral("Aura Reading"));
        forms().unload(QStringLiteral("frmMain"));
        QVERIFY(!forms().isLoaded(QStringLiteral("frmMain")));
        app->panel()->lstKeys_DblClick();
        // The new pane's load opens the entry; nothing is sent to an empty address after it.
        const QStringList opened = app->navigations();
        QVERIFY(!opened.isEmpty());
        QVERIFY(!opened.contains(QString()));
        QCOMPARE(opened.last(), QStringLiteral("http://127.0.0.1/aura-reading"));
        QVERIFY(MainWindowFixture::visible("frmMain"));
    }

    void theDoubleClickWithoutADictionaryOpensTheTermItself()
    {
        QVERIFY(QFile::remove(app->folder.dictionary()));
        app->select(QStringLiteral("Aura Reading"));
        app->panel()->lstKeys_DblClick();
        QCOMPARE(app->navigations(), QStringList{"Aura Reading"});
        QVERIFY(app->fakes.messages->shown.empty());
    }

    void displayWithoutADictionaryIsReported()
    {
        QVERIFY(QFile::remove(app->folder.dictionary()));
        app->select(QStringLiteral("Aura"));
        app->panel()->cmdDisplay->click();
        QCOMPARE(app->fakes.messages->shown.size(), 1u);
        QCOMPARE(app->fakes.messages->shown[0].icon, MessageBox::Icon::Critical);
        QVERIFY(app->navigations().isEmpty());
    }

    void aMouseDoubleClickReachesTheHandler()
    {
        app->mdi()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app->mdi()));
        auto* list = app->panel()->lstKeys;
        const QPoint second = list->visualRect(list->model()->index(1, 0)).center();
        // A double-click as the window system delivers it: a click, then the second press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(app->panel()->txtKey->text(), QStringLiteral("Aura Reading"));
        QCOMPARE(app->navigations(), QStringList{"http://127.0.0.1/aura-reading"});
    }
};

QTEST_MAIN(TestEntryDisplay)
#include "test_entry_display.moc"
