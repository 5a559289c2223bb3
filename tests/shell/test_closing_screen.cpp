// The closing screen's message and colours, drawn from a known sequence.
#include "platform/forms.h"
#include "shell/closing_screen.h"

#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace seerlex;

// Each screen is built with a scripted draw function. The first value picks the message and the
// second the colour, so the test fixes both.
class TestClosingScreen : public QObject {
    Q_OBJECT

    static ClosingScreen::Draw sequence(std::vector<int> draws)
    {
        // The list is shared so that every copy of the returned function uses up the same values.
        // Each call takes the value at the front.
        auto next = std::make_shared<std::vector<int>>(std::move(draws));
        // bound is the limit the screen asks for, and a draw must be below it; in debug builds a
        // scripted value at or above bound trips the assert.
        return [next](int bound) {
            const int n = next->front();
            next->erase(next->begin());
            Q_ASSERT(n < bound);
            return n;
        };
    }

private slots:
    // Whatever colour is drawn, the screen is never dark grey.
    void backgroundNeverDarkGrey()
    {
        // All sixteen colour draws are tried, each after message draw 0.
        for (int draw = 0; draw < 16; ++draw) {
            ClosingScreen screen(sequence({0, draw}));
            // On failure the draw number is printed, naming the colour that came out grey.
            QVERIFY2(screen.palette().color(QPalette::Window) != QColor(128, 128, 128), qPrintable(QString::number(draw)));
        }
    }

    void textIsTheBackgroundInverted_data()
    {
        QTest::addColumn<int>("messageDraw");
        QTest::addColumn<int>("colourDraw");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("black") << 0 << 0 << QColor(0, 0, 0) << QColor(255, 255, 255);
        QTest::newRow("8 becomes black") << 1 << 8 << QColor(0, 0, 0) << QColor(255, 255, 255);
        // Text is each background component subtracted from 255: navy 0,0,128 gives 255,255,127
        // and silver 192 gives 63. The rows for 8 and 14 show a drawn colour can be replaced
        // before inverting.
        QTest::newRow("navy") << 2 << 1 << QColor(0, 0, 128) << QColor(255, 255, 127);
        QTest::newRow("silver") << 3 << 7 << QColor(192, 192, 192) << QColor(63, 63, 63);
        QTest::newRow("yellow") << 0 << 14 << QColor(255, 255, 0) << QColor(0, 0, 255);
        QTest::newRow("white") << 0 << 15 << QColor(255, 255, 255) << QColor(0, 0, 0);
    }
    void textIsTheBackgroundInverted()
    {
        QFETCH(int, messageDraw);
        QFETCH(int, colourDraw);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        ClosingScreen screen(sequence({messageDraw, colourDraw}));
        QCOMPARE(screen.objectName(), QStringLiteral("frmNagScreen2"));
        QCOMPARE(screen.palette().color(QPalette::Window), background);
        QCOMPARE(screen.Label2->palette().color(QPalette::WindowText), text);
        QCOMPARE(screen.Label1->palette().color(QPalette::WindowText), text);
        QCOMPARE(screen.Check1->palette().color(QPalette::WindowText), text);  // readable on black too
        // The message is the one at the drawn index in the screen's own list, so each row's
        // message draw must be below that list's length.
        QCOMPARE(screen.Label2->text(), ClosingScreen::messages().at(messageDraw));
        // The screen stays above other windows, yet showing it does not take the focus away from
        // them.
        QVERIFY(screen.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(screen.testAttribute(Qt::WA_ShowWithoutActivating));
    }

    void enterAndEscEndTheProgramAsExitDoes_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscEndTheProgramAsExitDoes()
    {
        QFETCH(int, key);
        ClosingScreen screen(sequence({0, 0}));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.Check1->setFocus();  // the check box takes neither key
        // The spy is set up before the key is sent, so it counts the one allUnloaded signal that
        // ending the program emits.
        QSignalSpy ended(&forms(), &Forms::allUnloaded);
        QTest::keyClick(screen.Check1, Qt::Key(key));
        QCOMPARE(ended.size(), 1);
        // Neither key may tick the check box, since ticking it would open a page.
        QVERIFY(!screen.Check1->isChecked());
    }

    void itOpensInTheMiddleOfTheScreen()
    {
        ClosingScreen screen(sequence({0, 0}));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // Measured against the available area of the primary screen. A Manhattan distance of up to
        // four pixels between the two centres is accepted.
        const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((screen.geometry().center() - middle).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2 against %3,%4").arg(screen.geometry().center().x()).arg(screen.geometry().center().y()).arg(middle.x()).arg(middle.y())));
    }

    void theKeyboardStartsOnExit()
    {
        ClosingScreen screen(sequence({0, 0}));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.activateWindow();
        // QTRY_ retries because activation and focus arrive from the window system later, not at
        // once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(screen.cmdClose));
        QSignalSpy ended(&forms(), &Forms::allUnloaded);
        // Space presses the focused Exit button, which must end the program just as a click does.
        QTest::keyClick(screen.cmdClose, Qt::Key_Space);
        QCOMPARE(ended.size(), 1);
        QVERIFY(!screen.Check1->isChecked());
    }
};

QTEST_MAIN(TestClosingScreen)
#include "test_closing_screen.moc"
