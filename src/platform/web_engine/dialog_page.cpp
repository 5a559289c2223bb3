#include "dialog_page.h"

#include "credentials_dialog.h"

#include <QAuthenticator>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace seerlex {

namespace {

// The question the engine asks through a confirm dialog when a page would keep the person.
bool asksToLeave(const QString& message)
{
    return message
        == QCoreApplication::translate("QWebEnginePage",
                                       "Are you sure you want to leave this page? Changes that you made may not be saved.");
}

// A page's text as a dialog shows it: the start of a text too long to read in one.
QString shortened(const QString& message)
{
    constexpr qsizetype kMost = 1000;
    return message.size() <= kMost ? message : message.left(kMost) + QChar(0x2026);
}

}  // namespace

DialogPage::DialogPage(QObject* parent, std::function<void(const QUrl&)> openMail)
    : QWebEnginePage(parent), openMail_(std::move(openMail))
{
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [this](const QUrl& site, QAuthenticator* authenticator) { askForCredentials(site.host(), authenticator); });
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
            [this](const QUrl&, QAuthenticator* authenticator, const QString& proxy) {
                askForCredentials(QStringLiteral("The proxy %1").arg(proxy), authenticator);
            });
    // A dictionary shows pages to read: it gives no page notifications, the camera, the
    // microphone or the screen. Answered at once, as the engine answers for the location, since a
    // page may wait for the answer.
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl& origin, Feature feature) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
}

void DialogPage::personNavigates()
{
    shown_ = 0;
    stopped_ = false;
    declined_.clear();
}

void DialogPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg)
{
    ask(Kind::Alert, securityOrigin, msg, nullptr);
}

bool DialogPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg)
{
    // A page whose dialogs are stopped cannot keep the person on it either.
    if (stopped_ && asksToLeave(msg))
        return true;
    return ask(Kind::Confirm, securityOrigin, msg, nullptr);
}

bool DialogPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                                  QString* result)
{
    QString text = defaultValue;
    if (!ask(Kind::Prompt, securityOrigin, msg, &text))
        return false;
    *result = text;
    return true;
}

bool DialogPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // The engine asks here before it hands an address it cannot show to the desktop's handler
    // for its kind, which would start whatever program that is.
    static const QStringList kShownHere = {QStringLiteral("http"),  QStringLiteral("https"), QStringLiteral("about"),
                                           QStringLiteral("data"),  QStringLiteral("blob"),  QStringLiteral("file"),
                                           QStringLiteral("chrome-error")};
    if (kShownHere.contains(url.scheme()))
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    if (url.scheme() == u"mailto" && type == NavigationTypeLinkClicked && isMainFrame && openMail_)
        openMail_(url);
    return false;
}

bool DialogPage::ask(Kind kind, const QUrl& origin, const QString& message, QString* text)
{
    if (stopped_)
        return false;
    static const char* const kTitles[] = {"JavaScript Alert - %1", "JavaScript Confirm - %1", "JavaScript Prompt - %1"};
    QPointer<QDialog> dialog = new QDialog(QWebEngineView::forPage(this));
    dialog->setObjectName(QStringLiteral("scriptDialog"));
    dialog->setWindowTitle(QString::fromLatin1(kTitles[int(kind)]).arg(origin.toDisplayString()));
    auto* layout = new QVBoxLayout(dialog);
    auto* label = new QLabel(shortened(message), dialog);
    label->setTextFormat(Qt::PlainText);  // the page's text, shown as it is
    label->setWordWrap(true);
    // Wide enough for its title, and never wider than a line that reads well.
    const int em = label->fontMetrics().averageCharWidth();
    label->setMinimumWidth(40 * em);
    label->setMaximumWidth(80 * em);
    layout->addWidget(label);
    QLineEdit* input = nullptr;
    if (kind == Kind::Prompt) {
        input = new QLineEdit(*text, dialog);
        layout->addWidget(input);
    }
    QCheckBox* stop = nullptr;
    if (shown_ > 0) {
        stop = new QCheckBox(QStringLiteral("&Prevent this page from creating additional dialogs"), dialog);
        stop->setObjectName(QStringLiteral("stopDialogs"));
        layout->addWidget(stop);
    }
    auto* buttons = new QDialogButtonBox(kind == Kind::Alert ? QDialogButtonBox::Ok : QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    ++shown_;
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The page may have gone while the dialog was open, and the dialog with it.
    if (!dialog)
        return false;
    stopped_ = stop && stop->isChecked();
    if (input)
        *text = input->text();
    delete dialog;
    return accepted;
}

void DialogPage::askForCredentials(const QString& who, QAuthenticator* authenticator)
{
    // A site that asks again at once after a refusal would otherwise hold the program.
    if (declined_.contains(who) || !seerlex::askForCredentials(QWebEngineView::forPage(this), who, authenticator)) {
        declined_.insert(who);
        *authenticator = QAuthenticator();
    }
}

}  // namespace seerlex
