#pragma once

#include "dictionary_files.h"

class QLabel;

namespace seerlex::test {

// A temporary application folder; the program looks for its dictionary there while it lives.
class AppFolder : public DictionaryFolder {
public:
    AppFolder();
    ~AppFolder();
};

// Whether a label stands at its designed place (in twips) and is as wide and high as designed, or
// as its text in the font it is drawn in where that is wider or higher.
bool placedToFitText(const QLabel* label, int left, int top, int width, int height);

// Unloads every form left by a test, so the next one starts with none.
void unloadAllForms();

}  // namespace seerlex::test
