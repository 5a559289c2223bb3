#pragma once

#include <QString>

namespace seerlex {

// Removes leading and trailing space characters (code 32) only; tabs and other white space stay.
QString trimSpaces(const QString& text);

}  // namespace seerlex
