#pragma once

#include <QString>

namespace seerlex {

// The settings scrambler: every character's single-byte code shifted by 85. The text is taken
// as Latin-1; a character outside it counts as "?", as a single-byte conversion would make it.
// A character whose shifted code leaves 0..255 is dropped.
QString ScrambleText(const QString& text);
QString UnscrambleText(const QString& text);

}  // namespace seerlex
