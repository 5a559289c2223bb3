#pragma once

#include <QString>

namespace seerlex {

// The program's dictionaries, found through its folder.

// The dictionary the program uses: the user's own copy when there is one, otherwise the one in
// the program's own folder (see dictionary_location.h).
QString dictionaryPath();

// The system's dictionary, beside the program, and bringing the user's copy up to date with it
// at start (see rebaseDictionary). Nothing happens when the user has no copy of their own, nor
// when neither file has changed since the last time (the settings remember which versions).
QString systemDictionaryPath();
void refreshUserDictionary();

}  // namespace seerlex
