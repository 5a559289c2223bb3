#include "startup_probe.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <X11/Xlib.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <set>
#include <unistd.h>

namespace seerlex::bench {
namespace {

// The home page every request gets: once loaded, it asks for /loaded, which tells the probe.
const QByteArray kPage = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Home</title></head>"
                         "<body><h1>Home</h1><p>Served on 127.0.0.1 for the start-up benchmark.</p>"
                         "<script>addEventListener('load', function () { fetch('/loaded'); });</script>"
                         "</body></html>";

// A web proxy on 127.0.0.1 that forwards nothing: it answers every request itself.
class PageProxy : public QObject {
public:
    explicit PageProxy(std::function<void()> loaded) : loaded_(std::move(loaded))
    {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray head = socket->property("head").toByteArray() + socket->readAll();
        socket->setProperty("head", head);
        const qsizetype end = head.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> request = head.left(head.indexOf("\r\n")).split(' ');
        QByteArray status = "200 OK";
        QByteArray body;
        if (request.value(0) == "CONNECT") {
            status = "403 Forbidden";  // no tunnels: an https page fails instead of leaving the machine
        } else {
            const QString path = QUrl(QString::fromLatin1(request.value(1))).path();
            if (path == u"/loaded") {
                status = "204 No Content";
                loaded_();
            } else if (path == u"/favicon.ico") {
                status = "404 Not Found";
            } else {
                body = kPage;
            }
        }
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    std::function<void()> loaded_;
    QTcpServer server_;
};

// Watches the display for a top-level window with the title, pings it as a window manager does,
// and reports the first answer. Then it goes on pinging every 20 ms for the window's first 3 s, to
// find the longest the program kept it waiting. A window made anew with the same title (as when a
// window is remade for another kind of drawing) takes the old one's place.
class WindowWatcher {
public:
    static constexpr int kPingEveryMs = 20;
    static constexpr qint64 kWatchedMs = 3000;

    WindowWatcher(const QString& title, std::function<void()> answered)
        : display_(XOpenDisplay(nullptr)), title_(title.toUtf8()), answered_(std::move(answered))
    {
        if (!display_)
            return;
        // A ping sent to a window the program has just destroyed is an error to pass over.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
        ping_ = XInternAtom(display_, "_NET_WM_PING", False);
        // Mapped windows and the answers to pings both come to the root window (Qt sends its
        // answer for the root window's structure notifications).
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask | StructureNotifyMask);
        XFlush(display_);
        pinger_.setInterval(kPingEveryMs);
        pinger_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&pinger_, &QTimer::timeout, [this] {
            if (sinceMapped_.elapsed() < kWatchedMs)
                ping();
        });
        notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(display_), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    }
    ~WindowWatcher()
    {
        pinger_.stop();
        notifier_.reset();
        if (display_)
            XCloseDisplay(display_);
    }
    bool connected() const { return display_ != nullptr; }
    // The watch is over: the window has been on the screen for 3 s.
    bool watched() const { return sinceMapped_.isValid() && sinceMapped_.elapsed() >= kWatchedMs; }
    // A ping still waiting at the end counts for as long as it has waited.
    double longestStallMs() const
    {
        return std::max(longestStallMs_, oldestWaiting_.isValid() ? double(oldestWaiting_.nsecsElapsed()) / 1e6 : 0.0);
    }

private:
    void readEvents()
    {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapNotify && event.xmap.window != window_ && titleOf(event.xmap.window) == title_) {
                window_ = event.xmap.window;
                if (!sinceMapped_.isValid()) {
                    sinceMapped_.start();
                    pinger_.start();
                }
                ping();
            } else if (event.type == ClientMessage && event.xclient.message_type == wmProtocols_
                       && Atom(event.xclient.data.l[0]) == ping_ && Window(event.xclient.data.l[2]) == window_) {
                if (oldestWaiting_.isValid())
                    longestStallMs_ = std::max(longestStallMs_, double(oldestWaiting_.nsecsElapsed()) / 1e6);
                oldestWaiting_.invalidate();
                if (!sinceAnswered_.isValid()) {
                    sinceAnswered_.start();
                    answered_();
                }
            }
        }
    }

    QByteArray titleOf(Window window) const
    {
        char* name = nullptr;
        if (!XFetchName(display_, window, &name) || !name)
            return {};
        const QByteArray title(name);
        XFree(name);
        return title;
    }

    void ping()
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = wmProtocols_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(ping_);
        event.xclient.data.l[1] = CurrentTime;
        event.xclient.data.l[2] = long(window_);
        XSendEvent(display_, window_, False, NoEventMask, &event);
        XFlush(display_);
        // Until the first answer the window is only coming up: that is the start-up time.
        if (!oldestWaiting_.isValid() && sinceAnswered_.isValid())
            oldestWaiting_.start();
    }

    Display* display_;
    QByteArray title_;
    std::function<void()> answered_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer pinger_;
    Atom wmProtocols_ = 0;
    Atom ping_ = 0;
    Window window_ = 0;
    QElapsedTimer sinceMapped_;
    QElapsedTimer oldestWaiting_;
    QElapsedTimer sinceAnswered_;
    double longestStallMs_ = 0;
};

// The processes a process started, as /proc lists them under each of its threads. Reading these
// lists, rather than the parent of every process on the machine, keeps the probe's own work small
// while the program it watches starts: the full scan took a few milliseconds of a core each time.
std::vector<pid_t> childrenOf(pid_t parent)
{
    std::vector<pid_t> children;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(parent);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
        QFile list(tasks + u'/' + task + QStringLiteral("/children"));
        if (!list.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : list.readAll().split(' ')) {
            bool number = false;
            const pid_t pid = child.trimmed().toInt(&number);
            if (number)
                children.push_back(pid);
        }
    }
    return children;
}

// The process and every process it started.
std::set<pid_t> processTree(pid_t root)
{
    std::set<pid_t> tree = {root};
    std::vector<pid_t> pending = {root};
    while (!pending.empty()) {
        const pid_t parent = pending.back();
        pending.pop_back();
        for (pid_t child : childrenOf(parent))
            if (tree.insert(child).second)
                pending.push_back(child);
    }
    return tree;
}

double residentMiB(pid_t pid)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The web engine has started in the process once its library or the OpenGL driver it draws with
// is mapped.
bool mapsWebEngine(pid_t pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray mapped = maps.readAll();
    return mapped.contains("libQt6WebEngineCore") || mapped.contains("libGLX_mesa");
}

double proportionalMiB(pid_t pid)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : rollup.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

}  // namespace

Startup probeStartup(const QString& program, const QStringList& arguments, QProcessEnvironment environment,
                     const QString& windowTitle, bool awaitPage, int timeoutMs)
{
    Startup result;
    QElapsedTimer clock;
    QEventLoop loop;
    bool answered = false;
    bool loaded = false;
    WindowWatcher* watching = nullptr;
    const auto check = [&] {
        if (answered && (loaded || !awaitPage) && watching->watched())
            loop.quit();
    };
    PageProxy proxy([&] {
        if (!loaded)
            result.pageMs = double(clock.nsecsElapsed()) / 1e6;
        loaded = true;
        check();
    });
    WindowWatcher watcher(windowTitle, [&] {
        if (!answered)
            result.windowMs = double(clock.nsecsElapsed()) / 1e6;
        answered = true;
        check();
    });
    if (!watcher.connected())
        return result;
    watching = &watcher;

    environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                       environment.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"))
                           + QStringLiteral(" --proxy-server=http://127.0.0.1:%1").arg(proxy.port()));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());

    pid_t root = 0;
    std::set<pid_t> seen;
    QTimer sampler;
    sampler.setInterval(25);
    bool engineStarted = false;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        double rss = 0;
        double pss = 0;
        for (pid_t pid : processTree(root)) {
            seen.insert(pid);
            rss += residentMiB(pid);
            pss += proportionalMiB(pid);
            engineStarted = engineStarted || mapsWebEngine(pid);
        }
        result.peakRssMiB = std::max(result.peakRssMiB, rss);
        result.peakPssMiB = std::max(result.peakPssMiB, pss);
        if (!engineStarted)
            result.peakPssBeforeEngineMiB = std::max(result.peakPssBeforeEngineMiB, pss);
        check();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);

    clock.start();
    process.start(program, arguments);
    root = pid_t(process.processId());
    sampler.start();
    loop.exec();
    // A little longer, for the memory the first page leaves behind.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    sampler.stop();
    if (answered)
        result.longestStallMs = watcher.longestStallMs();

    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    // The web engine's helpers end soon after their parent; any still there is ended here.
    seen.erase(root);
    const auto alive = [](pid_t pid) { return QFile::exists(QStringLiteral("/proc/%1").arg(pid)); };
    for (int wait = 0; wait < 40 && std::any_of(seen.begin(), seen.end(), alive); ++wait)
        QThread::msleep(50);
    for (pid_t pid : seen)
        if (alive(pid))
            ::kill(pid, SIGKILL);
    return result;
}

}  // namespace seerlex::bench
