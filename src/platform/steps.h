#pragma once

#include <exception>
#include <utility>

namespace seerlex {

// Handlers whose failing steps are skipped read as a list of steps, each wrapped in this.
template <typename Step>
void skipFailing(Step&& step) noexcept
{
    try {
        std::forward<Step>(step)();
    } catch (...) {
    }
}

// Same, for a step whose outcome decides what runs next: false when it failed.
template <typename Step>
bool tryStep(Step&& step) noexcept
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace seerlex
