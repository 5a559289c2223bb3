#include "definition_pane.h"

#include "platform/sites.h"
#include "platform/twips.h"

namespace seerlex {

DefinitionPane::DefinitionPane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kCaption);
    resize(toPixels(7965), toPixels(6420));
}

}  // namespace seerlex
