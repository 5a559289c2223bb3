#pragma once

#include "platform/error.h"
#include "platform/forms.h"

#include <QString>
#include <QWidget>

namespace seerlex {

// The main window MDI and its controls as the web panes read them, found by their names (the
// panes do not depend on the shell that builds the window). A missing control is an Error.
template <typename W = QWidget>
W* mainWindowControl(const QString& name)
{
    QWidget* mdi = forms().get(QStringLiteral("MDI"));
    if (name == u"MDI")
        return qobject_cast<W*>(mdi);
    W* control = mdi->findChild<W*>(name);
    if (!control)
        throw Error(QStringLiteral("The main window has no control named %1").arg(name));
    return control;
}

// The text of the main window's search box txtKey, as typed.
QString searchBoxText();

// The main window's outer size and its panels' sizes, in twips, as the panes' resize routines
// read them.
struct MainWindowSizes {
    int width;
    int height;
    int picLeftWidth;
    int picTopHeight;
    int picBottomHeight;
    int tbHeight;
};
MainWindowSizes readMainWindowSizes();

}  // namespace seerlex
