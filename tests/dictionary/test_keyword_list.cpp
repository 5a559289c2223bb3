// The keyword list on real widgets and real dictionary files: fills, the blank box, the click.
#include "dictionary/every_key.h"
#include "dictionary/keyword_list.h"
#include "dictionary/search_panel.h"
#include "platform/data_access.h"
#include "platform/error.h"
#include "support/fakes.h"
#include "support/fixtures.h"

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QtTest>

using namespace seerlex;
using namespace seerlex::test;

class TestKeywordList : public QObject {
    Q_OBJECT
    std::unique_ptr<AppFolder> folder;
    std::unique_ptr<FakeServices> fakes;
    std::unique_ptr<SearchPanel> panel;

    QStringList listed() const { return panel->lstKeys->items(); }

    void loadWith(const QStringList& keys)
    {
        folder->writeDictionary(entriesFor(keys));
        panel = std::make_unique<SearchPanel>();
        panel->FillKeywords(SearchPanel::Fill::Load);
    }

private slots:
    void init()
    {
        folder = std::make_unique<AppFolder>();
        fakes = std::make_unique<FakeServices>();
    }
    void cleanup()
    {
        panel.reset();
        fakes.reset();
        folder.reset();
    }

    void loadListsEveryKeyInTableOrderDuplicatesIncluded()
    {
        loadWith({"Zodiac", "Aura", "Aura", "aura reading", "Séance"});
        QCOMPARE(listed(), QStringList({"Zodiac", "Aura", "Aura", "aura reading", "Séance"}));
        QCOMPARE(panel->lstKeys->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Keywords"));
    }

    // An index on Key, which another tool may have added, does not sort the list.
    void loadKeepsTableOrderWhateverIndexTheFileHas()
    {
        folder->writeDictionary(entriesFor({"Zodiac", "Aura", "Mana"}));
        {
            Connection cn;
            cn.Open(folder->dictionary(), Trust::Own);
            cn.Execute(QStringLiteral("Create Index keys On psychic (Key)"));
        }
        panel = std::make_unique<SearchPanel>();
        panel->FillKeywords(SearchPanel::Fill::Load);
        QCOMPARE(listed(), QStringList({"Zodiac", "Aura", "Mana"}));
    }

    // However items come in (a list, a fill's UTF-8), they stay as given and in order, and the
    // view shows the same texts the handlers read.
    void itemsKeepTheirTextAndOrderHoweverTheyComeIn()
    {
        KeywordList list;
        list.addAll({QStringLiteral("Séance")});
        list.addAll({QStringLiteral(" Aura "), QStringLiteral("")});
        Utf8Texts fill;
        fill.append(QByteArrayView("D\xc3\xa9j\xc3\xa0 Vu"));
        fill.append(QByteArrayView("Crystal \xf0\x9f\x94\xae"));
        list.addAll(std::move(fill));
        list.addAll({QStringLiteral("Aura")});

        const QStringList expected = {"Séance", " Aura ", "", "Déjà Vu", QStringLiteral("Crystal \U0001F52E"), "Aura"};
        QCOMPARE(list.items(), expected);
        QCOMPARE(list.count(), int(expected.size()));
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(list.itemText(i + 1), expected[i]);
            QCOMPARE(list.model()->index(i, 0).data().toString(), expected[i]);
        }
        QVERIFY_THROWS_EXCEPTION(Error, list.itemText(0));
        QVERIFY_THROWS_EXCEPTION(Error, list.itemText(int(expected.size()) + 1));
        list.clear();
        QCOMPARE(list.count(), 0);
        list.addAll(QStringList{});
        QCOMPARE(list.count(), 0);
    }

    // The column fits inside the list, so a key needs no scrolling sideways.
    void loadSizesTheColumnToTheList()
    {
        loadWith({});
        QCOMPARE(panel->lstKeys->count(), 0);
        QVERIFY(panel->lstKeys->columnWidth(0) > 0);
        QVERIFY(panel->lstKeys->columnWidth(0) < panel->lstKeys->width());
    }

    // A row stays one line of the list's font high when the font grows or shrinks, and screen
    // readers are told of the items alone, with no row numbers before them.
    void rowsFollowTheFontAndReadersHearOnlyTheItems()
    {
        KeywordList list;
        list.addAll({QStringLiteral("Aura"), QStringLiteral("Tarot")});
        QFont font = list.font();
        for (const qreal scale : {2.0, 0.5}) {
            font.setPointSizeF(font.pointSizeF() * scale);
            list.setFont(font);
            QCOMPARE(list.rowHeight(1), list.fontMetrics().height());
        }
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
        QVERIFY(view && view->tableInterface());
        QStringList heard;
        for (int i = 0; i < view->childCount(); ++i) {
            const QString name = view->child(i)->text(QAccessible::Name);
            if (!name.isEmpty())
                heard << name;
        }
        QCOMPARE(heard, QStringList({"Keywords", "Aura", "Tarot"}));
    }

    void loadSkipsKeysThatAreNoText()
    {
        folder->writeDictionaryRows({{"b", "Aura", "l1"}, {"b", QVariant(), "l2"}, {"b", QByteArray("\x01", 1), "l3"},
                                     {"b", "Tarot", "l4"}});
        panel = std::make_unique<SearchPanel>();
        panel->FillKeywords(SearchPanel::Fill::Load);
        QCOMPARE(listed(), QStringList({"Aura", "Tarot"}));
    }

    void loadWithoutAUsableDictionaryLeavesTheListEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not a database") << QByteArray("garbage, not SQLite").repeated(100) << true;
        QTest::newRow("no psychic table") << QByteArray() << true;
    }
    void loadWithoutAUsableDictionaryLeavesTheListEmpty()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        loadWith({});
        const int sized = panel->lstKeys->columnWidth(0);
        QFile::remove(folder->dictionary());
        if (present) {
            QFile f(folder->dictionary());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        panel = std::make_unique<SearchPanel>();
        panel->FillKeywords(SearchPanel::Fill::Load);
        QCOMPARE(panel->lstKeys->count(), 0);
        QCOMPARE(panel->lstKeys->columnWidth(0), sized);  // sized all the same
        QVERIFY(fakes->messages->shown.empty());
    }

    // The keys read ahead at start are taken once, and only for the file they were read from:
    // a dictionary replaced meanwhile, or another one, is read afresh by the caller.
    void keysReadAheadAreTakenOnlyForTheFileTheyCameFrom_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("taken");
        QTest::newRow("unchanged") << "" << true;
        QTest::newRow("replaced meanwhile") << "replace" << false;
        QTest::newRow("another file asked for") << "other" << false;
    }
    void keysReadAheadAreTakenOnlyForTheFileTheyCameFrom()
    {
        QFETCH(QString, change);
        QFETCH(bool, taken);
        folder->writeDictionary(entriesFor({"Aura", "Séance"}));
        const QString path = folder->dictionary();
        startReadingKeysAhead(path);
        if (change == u"replace")
            folder->writeDictionary(entriesFor({"Zener Cards"}));
        const std::optional<Utf8Texts> keys = takeKeysReadAhead(change == u"other" ? path + QStringLiteral(".other") : path);
        QCOMPARE(keys.has_value(), taken);
        if (keys) {
            QCOMPARE(keys->size(), 2);
            QCOMPARE(keys->at(0), QStringLiteral("Aura"));
            QCOMPARE(keys->at(1), QStringLiteral("Séance"));
        }
        QVERIFY(!takeKeysReadAhead(path));

        // The load lists the file as it is now.
        startReadingKeysAhead(path);
        folder->writeDictionary(entriesFor({"Tarot"}));
        panel = std::make_unique<SearchPanel>();
        panel->FillKeywords(SearchPanel::Fill::Load);
        QCOMPARE(listed(), QStringList({"Tarot"}));
    }

    void aReadAheadThatFailedFailsWhereTheKeysAreTaken()
    {
        const QString path = folder->dictionary();
        QFile::remove(path);
        startReadingKeysAhead(path);
        QVERIFY_THROWS_EXCEPTION(Error, takeKeysReadAhead(path));
    }

    void typingAWordLeavesListAndSelectionAlone()
    {
        loadWith({"Aura", "Tarot"});
        panel->lstKeys->select(2);
        QTest::keyClicks(panel->txtKey, QStringLiteral("aur"));
        QCOMPARE(listed(), QStringList({"Aura", "Tarot"}));
        QCOMPARE(panel->lstKeys->selectedIndex(), 2);
    }

    void aBlankBoxRefillsTheWholeList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refills");
        QTest::newRow("deleted to nothing") << "" << true;
        QTest::newRow("spaces only") << "   " << true;
        QTest::newRow("a tab") << "\t" << false;
        QTest::newRow("a word") << " x " << false;
    }
    void aBlankBoxRefillsTheWholeList()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refills);
        loadWith({"Aura", "Tarot"});
        panel->lstKeys->clear();  // as a search that found nothing leaves it
        panel->txtKey->setText(QStringLiteral("something"));
        folder->writeDictionary(entriesFor({"Aura", "Tarot", "Zener Cards"}));  // the refill reads afresh
        panel->txtKey->setText(typed);
        QCOMPARE(listed(), refills ? QStringList({"Aura", "Tarot", "Zener Cards"}) : QStringList());
    }

    void clickCopiesTheItemTextAsStored()
    {
        loadWith({" Aura Reading ", "   "});
        panel->lstKeys->select(1);
        panel->lstKeys_Click();
        QCOMPARE(panel->txtKey->text(), QStringLiteral(" Aura Reading "));

        // An all-space item makes the box blank, and the change refills the list.
        panel->lstKeys->clear();
        panel->lstKeys->addAll({"   "});
        panel->lstKeys->select(1);
        panel->lstKeys_Click();
        QCOMPARE(panel->txtKey->text(), QStringLiteral("   "));
        QCOMPARE(listed(), QStringList({" Aura Reading ", "   "}));
    }

    void clickWithNoSelectionLeavesTheBox()
    {
        loadWith({});
        panel->txtKey->setText(QStringLiteral("aura"));
        panel->lstKeys_Click();
        QCOMPARE(panel->txtKey->text(), QStringLiteral("aura"));
    }

    void aMouseClickOnAnItemReachesTheHandler()
    {
        loadWith({"Aura", "Tarot"});
        panel->resize(300, 600);
        panel->show();
        const QRect second = panel->lstKeys->visualRect(panel->lstKeys->model()->index(1, 0));
        QTest::mouseClick(panel->lstKeys->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(panel->txtKey->text(), QStringLiteral("Tarot"));
    }

    void aRefillThatCannotReadTheDictionaryIsReported()
    {
        loadWith({"Aura"});
        panel->txtKey->setText(QStringLiteral("x"));
        QVERIFY(QFile::remove(folder->dictionary()));
        panel->txtKey->setText(QString());
        QCOMPARE(fakes->messages->shown.size(), 1u);
        QCOMPARE(fakes->messages->shown[0].icon, MessageBox::Icon::Critical);
        QVERIFY2(fakes->messages->shown[0].text.contains(QStringLiteral("psychic.dll")),
                 qPrintable(fakes->messages->shown[0].text));
        QCOMPARE(panel->lstKeys->count(), 0);
    }
};

QTEST_MAIN(TestKeywordList)
#include "test_keyword_list.moc"
