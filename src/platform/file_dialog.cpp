#include "file_dialog.h"

#include "services.h"

#include <QFileDialog>

namespace seerlex {

QString QtFileDialog::getOpenFileName(QWidget* parent) { return QFileDialog::getOpenFileName(parent); }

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
