// Labels are fitted to their text in the font they are drawn in, which is rarely the one they
// were drawn for.
#include "platform/fonts.h"

#include <QLabel>
#include <QtTest>

using namespace seerlex;

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    // Drawn for a small font and shown in a large one: a one-line label grows to its text's width
    // and a line's height, a wrapped one in height only; neither moves, and neither shrinks.
    void labelsGrowToTheirTextWhereTheyStand_data()
    {
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<QString>("text");
        QTest::newRow("one line") << false << "Type in the Keyword to find:";
        QTest::newRow("one short line") << false << "Go";
        QTest::newRow("wrapped") << true << "Co-brand this software for your site. Increase loyalty and traffic to your site.";
    }
    void labelsGrowToTheirTextWhereTheyStand()
    {
        QFETCH(bool, wrapped);
        QFETCH(QString, text);
        QWidget window;
        auto* label = new QLabel(text, &window);
        label->setWordWrap(wrapped);
        const QRect designed(10, 20, 120, 13);
        label->setGeometry(designed);
        QFont large = label->font();
        large.setPointSize(16);
        label->setFont(large);

        fitLabelsToText(&window);
        const QFontMetrics metrics(large);
        QCOMPARE(label->pos(), designed.topLeft());
        QVERIFY(label->height() >= metrics.height());
        if (wrapped) {
            QCOMPARE(label->width(), designed.width());
            QVERIFY(label->height() >= label->heightForWidth(designed.width()));
        } else {
            QCOMPARE(label->width(), std::max(designed.width(), metrics.horizontalAdvance(text)));
        }
    }
};

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
