#include "fixtures.h"

#include "platform/forms.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QLabel>

namespace seerlex::test {

AppFolder::AppFolder() { services().applicationFolderOverride = path(); }

AppFolder::~AppFolder() { services().applicationFolderOverride.clear(); }

void unloadAllForms()
{
    // Deleting a window takes its child forms with it; the runtime forgets each as it goes.
    while (!forms().loaded().empty())
        delete forms().loaded().front()->window();
    QCoreApplication::processEvents();
}

bool placedToFitText(const QLabel* label, int left, int top, int width, int height)
{
    const QRect g = label->geometry();
    return g.topLeft() == QPoint(toPixels(left), toPixels(top))
        && g.size() == QSize(toPixels(width), toPixels(height)).expandedTo(label->sizeHint());
}

}  // namespace seerlex::test
