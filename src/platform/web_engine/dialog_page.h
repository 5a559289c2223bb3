#pragma once

#include <QSet>
#include <QWebEnginePage>

#include <functional>

namespace seerlex {

// A page whose questions to the person (script dialogs, a site's or proxy's request for a user
// name and password) are dialogs modal to the whole program, with a way out of a page that keeps
// asking: from a page's second script dialog on, the person may stop its further dialogs, which
// are then answered at once as if cancelled (a question whether to leave the page, as if left);
// a request for a password that the person cancelled is not asked again for that site. Both hold
// until the person next navigates the view (personNavigates()), not when the page moves on by
// itself. A link to a mail address that the person follows goes to `openMail`; no other kind of
// address that the engine cannot show itself goes to the desktop. A page's requests for
// notifications, the camera, the microphone or the screen are refused at once.
class DialogPage final : public QWebEnginePage {
public:
    DialogPage(QObject* parent, std::function<void(const QUrl&)> openMail);

    void personNavigates();

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    enum class Kind { Alert, Confirm, Prompt };
    // Shows one script dialog; whether it was accepted. A prompt's answer goes to `text`.
    bool ask(Kind kind, const QUrl& origin, const QString& message, QString* text);
    void askForCredentials(const QString& who, QAuthenticator* authenticator);

    std::function<void(const QUrl&)> openMail_;
    int shown_ = 0;
    bool stopped_ = false;
    QSet<QString> declined_;  // who the person gave no password to
};

}  // namespace seerlex
