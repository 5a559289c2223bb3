#include "worker_core.h"

#include <sched.h>

namespace seerlex {

int currentCore() { return sched_getcpu(); }

void keepOffCore(int core)
{
    cpu_set_t cores;
    if (core < 0 || core >= CPU_SETSIZE || sched_getaffinity(0, sizeof cores, &cores) != 0)
        return;
    if (!CPU_ISSET(core, &cores) || CPU_COUNT(&cores) < 2)
        return;
    CPU_CLR(core, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

}  // namespace seerlex
