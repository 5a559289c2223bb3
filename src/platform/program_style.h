#pragma once

namespace seerlex {

// Puts the application's style behind the program's own, which changes two things:
// - Standard icons (a toolbar's overflow arrow, a sub-window's menu entries) are read from the
//   style only when first drawn. Qt's own styles read them from image files, and reading any
//   image file loads every image format plugin first, milliseconds at start-up for icons that
//   are rarely shown.
// - The menu bar's title the keyboard is on (after Alt, F10, or Esc from an open menu) is drawn
//   marked, as an open one is: Qt's Fusion style draws it plain, and the letters typed then open
//   menus and run their commands with nothing on the screen to say so.
// Call once, after the application object is made and before the first widget.
void useProgramStyle();

}  // namespace seerlex
