#pragma once

// modDict, term preparation. trimSpaces lives in the platform layer, since the web panes
// prepare the search term the same way.
#include "platform/trim_spaces.h"
