// The upper halves of the AVX registers, as painting leaves them.
//
// Qt's raster painting (fills, image copies, text) runs AVX code that leaves
// the upper halves of the vector registers marked in use. While they are,
// SSE code may pay a penalty, how much depends on the processor. The platform
// clears that state before a page's control handler runs: measured with
// bench/UpperStateCost on the development machine (AMD EPYC), Compute after a
// paint runs 1.2x as long without it. The chart's own arithmetic between two
// drawing calls (label angles, texts) measured 1.0x, so drawing calls and
// paint handlers do not clear it.
#pragma once

namespace plat {

// Marks the upper halves of the AVX registers unused (vzeroupper) when the
// processor has AVX; does nothing elsewhere. Costs about a cycle; call it
// before numeric work that may follow painting.
void ClearUpperVectorState();

} // namespace plat
