#pragma once

#include <QWebEnginePage>

namespace seerlex {

// A page whose script dialogs (alert, confirm, prompt) leave a way out of a page that keeps
// asking: from a page's second dialog on, the person may stop its further dialogs, which are then
// answered at once, as if cancelled, until another page loads. The dialogs are modal to the whole
// program, so without it a page that asks in a loop would hold the program for good.
class ScriptDialogPage final : public QWebEnginePage {
public:
    explicit ScriptDialogPage(QObject* parent);

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;

private:
    enum class Kind { Alert, Confirm, Prompt };
    // Shows one dialog, unless the page's dialogs are stopped; whether it was accepted. A prompt's
    // answer goes to `text`.
    bool ask(Kind kind, const QUrl& origin, const QString& message, QString* text);

    int shown_ = 0;
    bool stopped_ = false;
};

}  // namespace seerlex
