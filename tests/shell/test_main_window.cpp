// The main window on real widgets: load, the resize rules, and the three ways of closing it.
#include "dictionary/keyword_list.h"
#include "dictionary/search_panel.h"
#include "platform/forms.h"
#include "platform/link_label.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "support/fakes.h"
#include "support/fixtures.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include <algorithm>

using namespace seerlex;
using namespace seerlex::test;

class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<AppFolder> folder;
    std::unique_ptr<FakeServices> fakes;

    MainWindow* mdi() { return static_cast<MainWindow*>(forms().find(QStringLiteral("MDI"))); }

private slots:
    void initTestCase() { defineForms(); }
    void init()
    {
        folder = std::make_unique<AppFolder>();
        folder->writeDictionary(entriesFor({"Aura", "Aura Reading", "Human Aura"}));
        fakes = std::make_unique<FakeServices>();
        forms().show(QStringLiteral("frmMain"));
        QVERIFY(QTest::qWaitForWindowExposed(mdi()));
    }
    void cleanup()
    {
        unloadAllForms();
        fakes.reset();
        folder.reset();
    }

    void showingThePaneBringsUpTheMainWindowWithItsKeywords()
    {
        QVERIFY(mdi()->isVisible());
        QCOMPARE(mdi()->objectName(), QStringLiteral("MDI"));
        QCOMPARE(mdi()->windowTitle(), QStringLiteral("Seerlex v1.10"));
        QCOMPARE(mdi()->search()->lstKeys->items(), QStringList({"Aura", "Aura Reading", "Human Aura"}));
        QVERIFY(mdi()->search()->optExact->isChecked());
        QStringList keys;
        for (QAction* a : mdi()->TB->actions()) {
            keys << a->objectName();
            // Each button shows its picture at the button's size and sharp at twice it.
            for (const qreal ratio : {1.0, 2.0}) {
                const QImage picture = a->icon().pixmap(QSize(24, 24), ratio).toImage();
                QCOMPARE(picture.size(), QSize(24, 24) * ratio);
                QVERIFY2(std::any_of(picture.constBits(), picture.constBits() + picture.sizeInBytes(), [](uchar b) { return b != 0; }),
                         qPrintable(a->objectName()));
            }
        }
        QCOMPARE(keys, QStringList({"Back", "Forward", "Stop", "Refresh", "Home", "Search"}));
        QVERIFY(mdi()->findChild<QObject*>(QStringLiteral("CD")));
    }

    void resizeRulesFollowTheOuterSize()
    {
        mdi()->resize(900, 700);
        QTRY_COMPARE(mdi()->size(), QSize(900, 700));
        const SearchPanel* p = mdi()->search();
        const auto panelIsLaidOut = [&] {
            QCOMPARE(p->cmdDisplay->y(), p->lstKeys->y() + p->lstKeys->height());  // right below the list
            for (const QWidget* w : std::initializer_list<const QWidget*>{p->txtKey, p->lstKeys, p->cmdSearch, p->cmdDisplay})
                QCOMPARE(w->x(), 0);
            QVERIFY(p->txtKey->width() < p->lstKeys->width());
            QCOMPARE(p->cmdSearch->width(), p->lstKeys->width());
            QCOMPARE(p->cmdDisplay->width(), p->lstKeys->width());
            QVERIFY(p->lstKeys->width() <= p->width());
            QCOMPARE(mdi()->cmdExit->x(), mdi()->cmdDonate->x());  // one above the other, at the right
            QVERIFY(mdi()->cmdDonate->x() + mdi()->cmdDonate->width() < mdi()->width());
            QVERIFY(mdi()->cmdDonate->x() > mdi()->width() / 2);
        };
        panelIsLaidOut();
        const int listHeight = p->lstKeys->height();
        const int displayHeight = p->cmdDisplay->height();
        const int donate = mdi()->cmdDonate->x();
        const int column = p->lstKeys->columnWidth(0);
        QVERIFY(listHeight > 0);
        QVERIFY(column > 0 && column < p->lstKeys->width());

        // Taller and wider: the list grows with the window, the buttons move with its right edge,
        // and the column keeps its load width.
        mdi()->resize(1000, 800);
        QTRY_COMPARE(mdi()->cmdDonate->x(), donate + 100);
        QCOMPARE(p->lstKeys->height(), listHeight + 100);
        QCOMPARE(p->cmdDisplay->height(), displayHeight);
        QCOMPARE(p->lstKeys->columnWidth(0), column);
        panelIsLaidOut();
    }

    // Laid out right to left (-reverse), the panel moves to the right; its controls stay in it.
    void rightToLeftKeepsTheSearchControlsInThePanel()
    {
        mdi()->setLayoutDirection(Qt::RightToLeft);
        mdi()->resize(900, 700);
        QTRY_COMPARE(mdi()->size(), QSize(900, 700));
        const SearchPanel* p = mdi()->search();
        QTRY_VERIFY(p->x() > mdi()->width() / 2);
        for (const QWidget* w : std::initializer_list<const QWidget*>{p->txtKey, p->lstKeys, p->cmdSearch, p->cmdDisplay})
            QCOMPARE(w->x(), 0);
    }

    void aWindowTooLowForTheListKeepsItsHeight()
    {
        mdi()->resize(900, 700);
        QTRY_COMPARE(mdi()->size(), QSize(900, 700));
        const int listHeight = mdi()->search()->lstKeys->height();
        const int exit = mdi()->cmdExit->x();
        mdi()->resize(1000, 300);  // too low for any list
        QTRY_COMPARE(mdi()->size(), QSize(1000, 300));
        const SearchPanel* p = mdi()->search();
        QCOMPARE(p->lstKeys->height(), listHeight);
        QCOMPARE(p->cmdDisplay->y(), p->lstKeys->y() + p->lstKeys->height());
        QCOMPARE(mdi()->cmdExit->x(), exit + 100);  // the other rules still ran
        QVERIFY(fakes->messages->shown.empty());
    }

    void everyWayOfClosingLeadsToTheClosingScreen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << "close";
        QTest::newRow("Exit button") << "cmdExit";
        QTest::newRow("File, Exit") << "mnuExit";
    }
    void everyWayOfClosingLeadsToTheClosingScreen()
    {
        QFETCH(QString, how);
        QPointer<QWidget> pane = forms().find(QStringLiteral("frmMain"));
        if (how == u"close")
            mdi()->close();
        else if (how == u"cmdExit")
            QTest::mouseClick(mdi()->cmdExit, Qt::LeftButton);
        else
            mdi()->mnuExit->trigger();
        QTRY_VERIFY(!pane);  // the pane went with its main window
        QVERIFY(!forms().isLoaded(QStringLiteral("MDI")));
        QWidget* closing = forms().find(QStringLiteral("frmNagScreen2"));
        QVERIFY(closing);
        QVERIFY(closing->isVisible());

        QSignalSpy ended(&forms(), &Forms::allUnloaded);
        QTest::mouseClick(closing->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].toInt(), 0);
        QVERIFY(forms().empty());
    }

    // In the font actually drawn (Verdana is rarely there), the strips' labels show their whole text.
    void labelsShowTheirWholeText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");  // twips
        QTest::newRow("Label6") << "Label6" << QRect(0, 0, 2685, 195);
        QTest::newRow("Label5") << "Label5" << QRect(0, 240, 2625, 195);
        QTest::newRow("Label9") << "Label9" << QRect(0, 160, 2685, 195);
        QTest::newRow("Label10") << "Label10" << QRect(0, 380, 2625, 195);
    }
    void labelsShowTheirWholeText()
    {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        const auto* l = mdi()->findChild<QLabel*>(name);
        QVERIFY(placedToFitText(l, design.x(), design.y(), design.width(), design.height()));
    }

    void theOtherProductLabelShowsItsText()
    {
        const QLabel* label4 = mdi()->Label4;
        QCOMPARE(label4->pos(), QPoint(toPixels(2400), toPixels(300)));
        QVERIFY(label4->height() >= label4->sizeHint().height());
        // Its strip holds it and the toolbar holds the strip.
        QVERIFY(mdi()->Picture1->rect().contains(QRect(label4->pos(), QSize(1, label4->height()))));
        QVERIFY(mdi()->TB->rect().contains(QRect(mdi()->Picture1->pos(), QSize(1, mdi()->Picture1->height()))));
    }

    // The promotion strip as drawn: the forum line in blue, the other product in white on red,
    // and the advertising labels, which lie on top, covering what is behind them.
    void thePromotionStripIsDrawnInItsColours()
    {
        const QImage strip = mdi()->Picture1->grab().toImage();
        const auto inside = [&](const QWidget* w) { return QRect(w->pos(), w->size()).intersected(strip.rect()); };
        const auto count = [&](const QRect& area, auto test) {
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    n += test(strip.pixelColor(x, y)) ? 1 : 0;
            return n;
        };
        const auto blue = [](const QColor& c) { return c.blue() > 150 && c.red() < 110 && c.green() < 110; };
        const QRect other = inside(mdi()->Label4);
        QVERIFY(count(other, [](const QColor& c) { return c == QColor(Qt::red); }) > other.width() * other.height() / 2);
        // Text in white: where a stem falls between pixels, its core is a shade short of white.
        QVERIFY(count(other, [](const QColor& c) { return c.red() == 255 && c.green() > 240 && c.blue() > 240; }) > 0);
        QVERIFY(count(inside(mdi()->Label61), blue) > 0);
        for (const char* name : {"Label6", "Label5"})
            QCOMPARE(count(inside(mdi()->findChild<QLabel*>(QLatin1String(name))), blue), 0);
    }

    // The keyboard on a link shows on any background: the frame is in the text's colour.
    void aLinkWithTheKeyboardOnItIsFramedInItsTextColour()
    {
        mdi()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mdi()));
        LinkLabel* other = mdi()->Label4;
        other->setFocus(Qt::TabFocusReason);
        QVERIFY(other->hasFocus());
        const QImage drawn = other->grab().toImage();
        int white = 0;
        for (int x = 0; x < drawn.width(); ++x)
            white += drawn.pixelColor(x, 0) == QColor(Qt::white) ? 1 : 0;
        QVERIFY2(white > drawn.width() / 4, qPrintable(QString::number(white)));
    }

    void linksOpenTheirPages()
    {
        mdi()->cmdDonate->click();
        mdi()->mnuDonate->trigger();
        emit mdi()->Label3->clicked();
        emit mdi()->Label61->clicked();
        QCOMPARE(fakes->browser->opened.size(), 4u);
        QCOMPARE(fakes->browser->opened[0], fakes->browser->opened[1]);
        QVERIFY(fakes->browser->opened[0].path() == u"/donate.html");
        QVERIFY(fakes->browser->opened[2].path() == u"/co-brand.html");
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
