// A floor of the start-up figure: the least a Qt Widgets program does to show a window, a label
// with a line of text (so it, too, loads a font and draws text). Started and watched by
// bench_startup.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Start-up floor"));
    window.setWindowTitle(QStringLiteral("Start-up floor"));
    window.resize(1000, 700);
    window.show();
    return QApplication::exec();
}
