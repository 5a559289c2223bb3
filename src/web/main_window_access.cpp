#include "main_window_access.h"

#include "platform/twips.h"

#include <QLineEdit>

namespace seerlex {

QString searchBoxText() { return mainWindowControl<QLineEdit>(QStringLiteral("txtKey"))->text(); }

MainWindowSizes readMainWindowSizes()
{
    const QWidget* mdi = mainWindowControl(QStringLiteral("MDI"));
    return {
        outerWidthTwips(mdi),
        outerHeightTwips(mdi),
        widthTwips(mainWindowControl(QStringLiteral("picLeft"))),
        heightTwips(mainWindowControl(QStringLiteral("picTop"))),
        heightTwips(mainWindowControl(QStringLiteral("picBottom"))),
        heightTwips(mainWindowControl(QStringLiteral("TB"))),
    };
}

}  // namespace seerlex
