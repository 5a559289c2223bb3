#pragma once

namespace seerlex {

// Puts the application's style behind one whose standard icons (a toolbar's overflow arrow, a
// sub-window's menu entries) are read from the style only when first drawn. Qt's own styles read
// them from image files, and reading any image file loads every image format plugin first,
// milliseconds at start-up for icons that are rarely shown. Call once, after the application
// object is made and before the first widget.
void deferStandardIcons();

}  // namespace seerlex
