#pragma once

#include <QIcon>

namespace seerlex {

// The navigation buttons' pictures, drawn as lines in the desktop's button text colour at
// whatever size and pixel ratio a button asks for. Looking them up in the desktop's icon theme
// instead would read the theme's index at start-up, milliseconds before the first window.
enum class ToolbarGlyph { Back, Forward, Stop, Refresh, Home, Search };

QIcon toolbarGlyph(ToolbarGlyph glyph);

}  // namespace seerlex
