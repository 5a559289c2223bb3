#include "vector_registers.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>

namespace seerlex {

namespace {

// The processor has the registers and the system saves them for each thread.
bool hasAvx()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || !(ecx & bit_OSXSAVE) || !(ecx & bit_AVX))
        return false;
    unsigned low = 0, high = 0;
    asm("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (low & 0x6) == 0x6;  // the SSE and AVX states
}

__attribute__((target("avx"))) void zeroUpper() { _mm256_zeroupper(); }

}  // namespace

void clearVectorUpperHalves()
{
    static const bool avx = hasAvx();
    if (avx)
        zeroUpper();
}

}  // namespace seerlex

#else

namespace seerlex {
void clearVectorUpperHalves() {}
}  // namespace seerlex

#endif
