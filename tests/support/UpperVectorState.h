// Whether the upper halves of the AVX registers are marked in use right now,
// read from the processor (XGETBV with ECX = 1). While they are, SSE code
// (the maths library, number parsing and formatting) runs many times slower
// on many x86-64 processors. Header only, so the benchmarks share it.
#pragma once

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#endif

namespace probe {

enum class UpperState { Unknown, Clear, InUse };

inline UpperState ReadUpperVectorState()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & (1u << 27)) || !(c & (1u << 28)))
        return UpperState::Unknown; // no OSXSAVE or no AVX
    if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d) || !(a & (1u << 2)))
        return UpperState::Unknown; // XGETBV cannot report what is in use
    unsigned lo = 0, hi = 0;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    // Bit 2: the upper 128 bits of YMM0-15; bit 6: the upper 256 of ZMM0-15.
    return (lo & ((1u << 2) | (1u << 6))) ? UpperState::InUse : UpperState::Clear;
#else
    return UpperState::Unknown;
#endif
}

inline const char* UpperStateText(UpperState s)
{
    return s == UpperState::InUse ? "in use" : s == UpperState::Clear ? "clear" : "unknown";
}

} // namespace probe
