#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace seerlex {

// The application-wide catch: an error that leaves a handler is shown in one message box
// under the application title, and the program goes on.
void reportError(const std::exception& error) noexcept;

// Runs a handler under the application-wide catch.
void runHandler(const std::function<void()>& handler) noexcept;

// Wraps a handler for a signal connection, so that it runs under the application-wide catch.
template <typename F>
auto guarded(F f)
{
    return [f = std::move(f)](auto&&... args) {
        runHandler([&] { f(std::forward<decltype(args)>(args)...); });
    };
}

}  // namespace seerlex
