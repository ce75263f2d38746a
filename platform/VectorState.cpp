#include "platform/VectorState.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define GALVORA_X86_64_AVX 1
#endif

namespace plat {

#ifdef GALVORA_X86_64_AVX

namespace {

    // Compiled for AVX alone, so the rest of the program keeps running on
    // any x86-64 processor; called only when the processor has AVX.
    __attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }

    // __builtin_cpu_supports also checks that the system saves the AVX state.
    bool HasAvx()
    {
        static const bool has = [] {
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx") != 0;
        }();
        return has;
    }

} // namespace

void ClearUpperVectorState()
{
    if (HasAvx())
        ZeroUpper();
}

#else

void ClearUpperVectorState() { }

#endif

} // namespace plat
