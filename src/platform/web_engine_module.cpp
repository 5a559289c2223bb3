#include "web_engine_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QThread>
#include <QTimer>

#include <unistd.h>

QT_BEGIN_NAMESPACE
// Qt's own, as Qt WebEngine declares it: the context every OpenGL context of the application shares
// with when Qt::AA_ShareOpenGLContexts is set.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace seerlex {

namespace {

const QString kModuleName = QStringLiteral("seerlex-web-engine.so");

// One line, whatever the loader said.
QString oneLine(QString text) { return text.replace(u'\n', u' ').simplified(); }

QtMessageHandler outerHandler = nullptr;

// The engine's sandbox cannot run as root, and the engine then ends the whole program, not the
// view alone; whoever has turned the sandbox off has chosen to run the engine without it.
bool engineWouldEndTheProgram()
{
    return geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(u' ').contains(u"--no-sandbox");
}

// Qt warns that the attribute belongs before the application object; here it comes later on
// purpose (see load), so that warning goes and every other message passes on.
void withoutLateAttributeWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(u"AA_ShareOpenGLContexts"))
        outerHandler(type, context, message);
}

}  // namespace

WebEngineModule::~WebEngineModule()
{
    // A run that ends while the module loads waits for the loader rather than cut it off.
    if (loader_)
        loader_->wait();
}

QString WebEngineModule::file() const
{
    return file_.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(kModuleName) : file_;
}

void WebEngineModule::load()
{
    if (state_ != State::NotLoaded)
        return;
    state_ = State::Loading;
    if (engineWouldEndTheProgram()) {
        // Reported as any other failure to load, once the caller is listening.
        QTimer::singleShot(0, this, [this] {
            loaded(false, QStringLiteral("the web engine does not run as root; start Seerlex as yourself"));
        });
        return;
    }
    const QString path = file();
    auto outcome = std::make_shared<std::pair<bool, QString>>();
    // The engine reports its OpenGL set-up and switches at every start; QT_LOGGING_RULES still
    // brings the report back for whoever wants it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    // The web engine shares OpenGL contexts with the application's windows. Asked for before the
    // application exists, Qt would make the shared context then, loading the OpenGL driver before
    // the first window; made here, it is made on the loader's thread, once the window is up.
    outerHandler = qInstallMessageHandler(withoutLateAttributeWarning);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(outerHandler);
    QThread* gui = thread();
    loader_ = QThread::create([path, outcome, gui] {
        // Said plainly: for a file that is not there, Qt goes on to try other names and reports
        // the last one it tried, a file no one installed.
        if (!QFileInfo::exists(path)) {
            *outcome = {false, QStringLiteral("%1 is missing").arg(path)};
            return;
        }
        if (!QOpenGLContext::globalShareContext()) {
            auto* shared = new QOpenGLContext;
            shared->create();
            shared->moveToThread(gui);
            qt_gl_set_global_share_context(shared);
        }
        QLibrary library(path);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        outcome->first = library.load();
        outcome->second = library.errorString();
    });
    connect(loader_, &QThread::finished, this, [this, outcome] {
        loader_->deleteLater();
        loader_ = nullptr;
        loaded(outcome->first, outcome->second);
    });
    loader_->start();
}

void WebEngineModule::loaded(bool ok, const QString& error)
{
    if (ok) {
        // Loaded already: this only finds it.
        QLibrary library(file());
        library.setLoadHints(QLibrary::PreventUnloadHint);
        make_ = reinterpret_cast<MakeEngineView>(library.resolve(kMakeEngineViewSymbol));
    }
    if (make_) {
        state_ = State::Loaded;
    } else {
        state_ = State::Failed;
        failure_ = oneLine(ok ? QStringLiteral("%1 is not the web view module").arg(file()) : error);
    }
    emit finished();
}

void WebEngineModule::setWanted(bool wanted)
{
    if (!wanted && state_ == State::NotLoaded)
        state_ = State::Refused;
    else if (wanted && state_ == State::Refused)
        state_ = State::NotLoaded;
}

EngineView* WebEngineModule::makeView(QWidget* parent, EngineView::Events events) const
{
    return make_ ? make_(parent, std::move(events)) : nullptr;
}

WebEngineModule& webEngineModule()
{
    static WebEngineModule instance;
    return instance;
}

}  // namespace seerlex
