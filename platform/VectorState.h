// The upper halves of the AVX registers, as painting leaves them.
//
// Qt's raster painting (fills, image copies, text) runs AVX code that leaves
// the upper halves of the vector registers marked in use. While they are,
// SSE code may pay a penalty, how much depends on the processor. Measured on
// the development machine (AMD EPYC), the platform clears that state where it
// pays: before a page's control handler runs (bench/UpperStateCost: Compute
// after a paint runs 1.2x as long without it), and when a device context's
// drawing call returns (bench/SectionRatios: the chart's repaint, whose
// directly written pixels are blended with SSE2, runs 1.15x as long without
// it). The chart's label arithmetic alone measured 1.0x, and a paint
// handler's first drawing call clears it anyway, so paint handlers do not.
#pragma once

namespace plat {

// Marks the upper halves of the AVX registers unused (vzeroupper) when the
// processor has AVX; does nothing elsewhere. Costs about a cycle; call it
// before numeric work that may follow painting.
void ClearUpperVectorState();

} // namespace plat
