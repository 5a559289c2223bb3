// A text box keeps its Text exactly as set, and shows it, whether it was set before or after the
// box first showed: a hidden box lays its text out only when it shows.
#include "platform/text_box.h"

#include <QtTest>

using namespace seerlex;

class TestTextBox : public QObject {
    Q_OBJECT

private slots:
    void theTextIsKeptAndShown_data()
    {
        QTest::addColumn<bool>("setWhileShown");
        QTest::newRow("set while hidden") << false;
        QTest::newRow("set while shown") << true;
    }
    void theTextIsKeptAndShown()
    {
        QFETCH(bool, setWhileShown);
        const QString text = QStringLiteral("<form name=\"f\">\r\n<input name=\"Q\">\r\n</form>\r\n");
        QPlainTextEdit plain;
        plain.setPlainText(text);

        TextBox box;
        box.SetText(QStringLiteral("earlier"));
        if (setWhileShown)
            box.show();
        box.SetText(text);
        QCOMPARE(box.Text(), text);
        box.show();
        QCOMPARE(box.toPlainText(), plain.toPlainText());
        // Hidden and set again: the box shows the new text when it shows again.
        box.hide();
        box.SetText(QStringLiteral("later"));
        box.show();
        QCOMPARE(box.toPlainText(), QStringLiteral("later"));
    }
};

QTEST_MAIN(TestTextBox)
#include "test_text_box.moc"
