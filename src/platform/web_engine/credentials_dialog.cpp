#include "credentials_dialog.h"

#include <QAuthenticator>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace seerlex {

bool askForCredentials(QWidget* parent, const QString& who, QAuthenticator* authenticator)
{
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("credentialsDialog"));
    dialog->setWindowTitle(QStringLiteral("Authentication Required"));
    auto* layout = new QFormLayout(dialog);
    QString asking = QStringLiteral("%1 asks for a user name and password.").arg(who);
    if (!authenticator->realm().isEmpty())
        asking += QStringLiteral("\nIt says: \"%1\"").arg(authenticator->realm());
    auto* label = new QLabel(asking, dialog);
    label->setTextFormat(Qt::PlainText);  // the realm is the site's text
    label->setWordWrap(true);
    layout->addRow(label);
    auto* user = new QLineEdit(authenticator->user(), dialog);
    user->setObjectName(QStringLiteral("user"));
    auto* password = new QLineEdit(dialog);
    password->setObjectName(QStringLiteral("password"));
    password->setEchoMode(QLineEdit::Password);
    layout->addRow(QStringLiteral("&User name:"), user);
    layout->addRow(QStringLiteral("&Password:"), password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addRow(buttons);
    // The view, and the dialog with it, may have gone while the dialog was open.
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    if (accepted) {
        authenticator->setUser(user->text());
        authenticator->setPassword(password->text());
    }
    delete dialog;
    return accepted;
}

}  // namespace seerlex
