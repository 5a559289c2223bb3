#include "handlers.h"

#include "error.h"
#include "services.h"

namespace seerlex {

void reportError(const std::exception& error) noexcept
{
    try {
        services().messages->show(QString::fromUtf8(error.what()), MessageBox::Icon::Critical,
                                  MessageBox::Buttons::Ok);
    } catch (...) {
        // Nothing sensible is left to tell the user if the message itself fails.
    }
}

void runHandler(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& error) {
        reportError(error);
    } catch (...) {
        reportError(Error(QStringLiteral("An unexpected error occurred")));
    }
}

}  // namespace seerlex
