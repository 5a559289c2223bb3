#include "services.h"

#include <QCoreApplication>

namespace seerlex {

Services::Services()
    : messages(std::make_unique<QtMessageBox>())
    , browser(std::make_unique<DesktopBrowser>())
    , fileDialog(std::make_unique<QtFileDialog>())
    , clock(std::make_unique<SystemClock>())
    , instance(std::make_unique<LockFileInstanceCheck>())
    , online(std::make_unique<NetworkInterfaceQuery>())
{
}

Services::~Services() = default;

QString Services::applicationFolder() const
{
    return applicationFolderOverride.isEmpty() ? QCoreApplication::applicationDirPath() : applicationFolderOverride;
}

Services& services()
{
    static Services instance;
    return instance;
}

}  // namespace seerlex
