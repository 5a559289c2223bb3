// The program's icons come without reading image files at start-up: its own from pixels made at
// build time, Qt's standard ones only when first drawn. Reading any image file would load every
// image format plugin.
#include "platform/program_style.h"
#include "shell/app.h"

#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QtTest>

using namespace seerlex;

class TestProgramIcons : public QObject {
    Q_OBJECT

    static bool imagePluginsLoaded()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    }

private slots:
    // Checked first: anything after may load the plugins.
    void aMainWindowIsMadeWithoutLoadingImagePlugins()
    {
        useProgramStyle();
        QApplication::setWindowIcon(programIcon());
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.addToolBar(QStringLiteral("Navigation"))->addAction(QStringLiteral("Back"));
        auto* area = new QMdiArea;
        window.setCentralWidget(area);
        area->addSubWindow(new QWidget)->showMaximized();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!imagePluginsLoaded());
    }

    // The window sizes only: the larger ones are the icon theme's, not sent with every window.
    void theProgramIconHasTheWindowSizesOfItsPictureFiles()
    {
        const QIcon icon = programIcon();
        const QList<QSize> sizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
        QCOMPARE(icon.availableSizes(), sizes);
        for (const QSize size : sizes) {
            const QImage file(QStringLiteral(SEERLEX_ICONS "/seerlex-%1.png").arg(size.width()));
            QVERIFY(!file.isNull());
            QVERIFY2(imagePluginsLoaded(), "the check above sees the plugins once a file is read");
            QCOMPARE(icon.pixmap(size, 1.0).toImage(), file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    void aDeferredStandardIconDrawsAsTheStylesOwn()
    {
        const auto* deferring = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(deferring);
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(deferring->baseStyle()->name()));
        QVERIFY(plain);
        QStyleOption rightToLeft;
        rightToLeft.direction = Qt::RightToLeft;
        for (const QStyleOption* option : std::initializer_list<const QStyleOption*>{nullptr, &rightToLeft}) {
            for (const QStyle::StandardPixmap which :
                 {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_TitleBarCloseButton, QStyle::SP_ArrowBack}) {
                const QIcon deferred = QApplication::style()->standardIcon(which, option);
                const QIcon own = plain->standardIcon(which, option);
                QCOMPARE(deferred.isNull(), own.isNull());
                QCOMPARE(deferred.availableSizes(), own.availableSizes());
                // At the screen's ratio and on a screen of twice it.
                for (const qreal ratio : {1.0, 2.0}) {
                    const QPixmap drawn = deferred.pixmap(QSize(16, 16), ratio);
                    QCOMPARE(drawn.devicePixelRatio(), own.pixmap(QSize(16, 16), ratio).devicePixelRatio());
                    QCOMPARE(drawn.toImage(), own.pixmap(QSize(16, 16), ratio).toImage());
                }
            }
        }
    }
};

QTEST_MAIN(TestProgramIcons)
#include "test_program_icons.moc"
