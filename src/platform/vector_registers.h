#pragma once

namespace seerlex {

// Marks the upper halves of the processor's 256-bit vector registers as unused, so that the SSE
// code after it (SQLite's, the C library's, most of Qt's) runs at full speed. Qt 6.4's string hash
// leaves them in use on processors with VAES and AVX-512 (it returns without VZEROUPPER), and
// from then on, until something clears them, each SSE instruction waits on them: a read of the
// whole dictionary took half as long again. A new thread starts with its creator's registers.
// Does nothing where there are no such registers.
void clearVectorUpperHalves();

}  // namespace seerlex
