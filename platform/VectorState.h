// The upper halves of the AVX registers, as painting leaves them.
//
// Qt's raster painting (fills, image copies) runs AVX code that can leave
// the upper halves of the vector registers marked in use. While they are,
// every SSE instruction of ordinary code (the maths library, number parsing
// and formatting, the area computation) pays a penalty on many x86-64
// processors: a loop of atan2 runs several times slower. The platform clears
// that state where painting hands control back to the pages: before a page's
// control handler runs, before a draw area's paint handler runs, and when a
// device context's drawing call returns.
#pragma once

namespace plat {

// Marks the upper halves of the AVX registers unused (vzeroupper) when the
// processor has AVX; does nothing elsewhere. Costs about a cycle; call it
// before numeric work that may follow painting.
void ClearUpperVectorState();

} // namespace plat
