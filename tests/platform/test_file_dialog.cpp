// The file-open dialog the update file is chosen in: Qt's own, as on a desktop that offers none,
// on a small screen at twice the scale.
#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace seerlex;

class TestFileDialog : public QObject {
    Q_OBJECT

    // Runs the dialog; `answer` acts on it once it is on the screen.
    static QString choose(QWidget* parent, const std::function<void(QFileDialog*)>& answer)
    {
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            answer(dialog);
        });
        return QtFileDialog().getOpenFileName(parent);
    }

private slots:
    void theDialogKeepsWithinTheScreen()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY2(screen.width() < 600, "the screen is smaller than Qt's dialog");

        QSize shown;
        const QString chosen = choose(&window, [&](QFileDialog* dialog) {
            shown = dialog->frameGeometry().size();
            dialog->reject();
        });

        QVERIFY(chosen.isEmpty());
        // Where it goes on the screen is Qt's and the window manager's to say.
        QVERIFY2(shown.width() <= screen.width() && shown.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
    }

    void theFileChosenIsAnswered()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        const QString chosen = choose(nullptr, [&](QFileDialog* dialog) {
            dialog->selectFile(file.fileName());
            static_cast<QDialog*>(dialog)->accept();  // as Open does
        });
        QCOMPARE(chosen, file.fileName());
    }
};

int main(int argc, char** argv)
{
    // The offscreen screen is 800 pixels wide: at twice the scale, 400.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestFileDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_file_dialog.moc"
