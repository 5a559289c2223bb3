#include "vector_registers.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace seerlex {

namespace {
__attribute__((target("avx"))) void zeroUpper() { _mm256_zeroupper(); }
}  // namespace

void clearVectorUpperHalves()
{
    // The check includes the system's support for the registers, not only the processor's.
    static const bool hasAvx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    if (hasAvx)
        zeroUpper();
}

}  // namespace seerlex

#else

namespace seerlex {
void clearVectorUpperHalves() {}
}  // namespace seerlex

#endif
