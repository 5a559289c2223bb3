#include "browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace seerlex {

void DesktopBrowser::open(const QUrl& address) { QDesktopServices::openUrl(address); }

}  // namespace seerlex
