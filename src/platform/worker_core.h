#pragma once

#include <utility>

namespace seerlex {

// The start-up's workers (fontconfig's configuration, the session bus, the keys' read) keep off
// the core the GUI thread is on. A new thread is placed by the load of the moment, often beside
// the thread that started it, and the scheduler leaves two busy threads sharing one core while
// their caches are warm: on two cores the GUI thread then waited for its turn 2 to 6 ms before
// the window showed, with the other core idle.

// The core the calling thread runs on, or -1 where that is not known.
int currentCore();

// The calling thread runs on every core it may use but `core` (a currentCore() of the thread
// that started it). Where that would leave it none, or `core` is not known, nothing changes.
void keepOffCore(int core);

// `work` made into a worker's body that keeps off the core of the thread calling this: the one
// that starts the worker.
template <typename Work>
auto offThisCore(Work work)
{
    return [core = currentCore(), work = std::move(work)]() mutable {
        keepOffCore(core);
        return work();
    };
}

}  // namespace seerlex
