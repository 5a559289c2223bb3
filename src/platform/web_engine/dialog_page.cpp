#include "script_dialog_page.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace seerlex {

ScriptDialogPage::ScriptDialogPage(QObject* parent) : QWebEnginePage(parent)
{
    connect(this, &QWebEnginePage::loadStarted, this, [this] {
        shown_ = 0;
        stopped_ = false;
    });
}

void ScriptDialogPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg)
{
    ask(Kind::Alert, securityOrigin, msg, nullptr);
}

bool ScriptDialogPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg)
{
    return ask(Kind::Confirm, securityOrigin, msg, nullptr);
}

bool ScriptDialogPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                                        QString* result)
{
    QString text = defaultValue;
    if (!ask(Kind::Prompt, securityOrigin, msg, &text))
        return false;
    *result = text;
    return true;
}

bool ScriptDialogPage::ask(Kind kind, const QUrl& origin, const QString& message, QString* text)
{
    if (stopped_)
        return false;
    static const char* const kTitles[] = {"JavaScript Alert - %1", "JavaScript Confirm - %1", "JavaScript Prompt - %1"};
    QPointer<QDialog> dialog = new QDialog(QWebEngineView::forPage(this));
    dialog->setObjectName(QStringLiteral("scriptDialog"));
    dialog->setWindowTitle(QString::fromLatin1(kTitles[int(kind)]).arg(origin.toDisplayString()));
    auto* layout = new QVBoxLayout(dialog);
    auto* label = new QLabel(message, dialog);
    label->setTextFormat(Qt::PlainText);  // the page's text, shown as it is
    label->setWordWrap(true);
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

}  // namespace seerlex
