#include "file_dialog.h"

#include "services.h"

#include <QFileDialog>
#include <QScreen>

namespace seerlex {

QString QtFileDialog::getOpenFileName(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog, where the desktop offers none, opens at one size whatever the screen: on a
    // small screen at a large scale its buttons were out of sight. It keeps within the screen, the
    // window manager's frame (taken to be the parent's) included.
    const QWidget* window = parent ? parent->window() : nullptr;
    QSize room = (window ? window->screen() : dialog.screen())->availableGeometry().size();
    if (window && window->isVisible())
        room -= window->frameGeometry().size() - window->size();
    dialog.resize(dialog.size().boundedTo(room));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

CommonDialog::CommonDialog(QWidget* owner) : QObject(owner), owner_(owner)
{
    setObjectName(QStringLiteral("CD"));
}

void CommonDialog::ShowOpen()
{
    const QString chosen = services().fileDialog->getOpenFileName(owner_);
    if (!chosen.isEmpty())
        FileName = chosen;
}

}  // namespace seerlex
