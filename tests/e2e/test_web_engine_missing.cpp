// A start whose web engine module cannot be loaded: the keyword list and the searches work, and
// the definition pane says in one line why it shows no page.
#include "dictionary/keyword_list.h"
#include "dictionary/search_panel.h"
#include "platform/engine_web_view.h"
#include "platform/forms.h"
#include "platform/web_engine_module.h"
#include "shell/app.h"
#include "shell/main_window.h"
#include "support/fakes.h"
#include "support/fixtures.h"
#include "web/definition_pane.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace seerlex;

class TestWebEngineMissing : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    QTemporaryDir empty;

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        webEngineModule().setFile(empty.filePath(QStringLiteral("seerlex-web-engine.so")));
        defineForms();
    }

    void theListAndTheSearchesWorkAndThePaneSaysWhy()
    {
        test::AppFolder folder;
        folder.writeDictionary(test::entriesFor({"Aura", "Aura Reading", "Human Aura"}));
        test::FakeServices fakes(test::FakeServices::WebViews::Real);
        fakes.online->online = true;

        forms().get(QStringLiteral("frmStartup"));
        auto* mdi = static_cast<MainWindow*>(forms().find(QStringLiteral("MDI")));
        QVERIFY(mdi && QTest::qWaitForWindowExposed(mdi));
        SearchPanel* panel = mdi->search();
        QCOMPARE(panel->lstKeys->items(), QStringList({"Aura", "Aura Reading", "Human Aura"}));

        auto* view = static_cast<EngineWebView*>(static_cast<DefinitionPane*>(forms().find(QStringLiteral("frmMain")))->WB);
        QTRY_VERIFY_WITH_TIMEOUT(view->failureNotice(), 30000);
        const QLabel* label = view->failureNotice();
        QVERIFY(label->isVisible());
        const QString notice = label->text();
        const QString module = QDir::toNativeSeparators(webEngineModule().file());
        QVERIFY2(!notice.contains(u'\n') && notice.contains(module + QStringLiteral(" is missing")),
                 qPrintable(notice));
        // Whole in the pane, however narrow the pane: the reason comes at the end of the line.
        QVERIFY(label->sizeHint().width() <= label->width()
                || (label->wordWrap() && label->heightForWidth(label->width()) <= label->height()));
        QCOMPARE(webEngineModule().state(), WebEngineModule::State::Failed);
        QVERIFY(!view->engine());

        QTest::keyClicks(panel->txtKey, QStringLiteral("aura"));
        QTest::mouseClick(panel->cmdSearch, Qt::LeftButton);
        QCOMPARE(panel->lstKeys->items(), QStringList({"Aura", "Aura Reading"}));
        panel->txtKey->setText(QStringLiteral("*man*"));
        panel->optWildCard->click();
        QTest::mouseClick(panel->cmdSearch, Qt::LeftButton);
        QCOMPARE(panel->lstKeys->items(), QStringList({"Human Aura"}));
        panel->optExact->click();
        panel->txtKey->setText(QStringLiteral("Aura Reading"));
        QTest::mouseClick(panel->cmdDisplay, Qt::LeftButton);  // its page would go to the pane
        QVERIFY(view->LocationURL().isEmpty());
        QVERIFY(fakes.messages->shown.empty());
        test::unloadAllForms();
    }
};

QTEST_MAIN(TestWebEngineMissing)
#include "test_web_engine_missing.moc"
