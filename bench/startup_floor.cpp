// The floors of the start-up figure: the least a Qt program does to show a window ("window"),
// and to show a web page in Qt WebEngine ("web URL"). Started and watched by bench_startup.
#include <QApplication>
#include <QMainWindow>
#include <QWebEngineView>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString title = QStringLiteral("Start-up floor");
    if (args.value(1) == u"web") {
        QWebEngineView view;
        view.setWindowTitle(title);
        view.resize(1000, 700);
        view.load(QUrl(args.value(2)));
        view.show();
        return QApplication::exec();
    }
    QMainWindow window;
    window.setWindowTitle(title);
    window.resize(1000, 700);
    window.show();
    return QApplication::exec();
}
