#pragma once

#include <QString>

namespace seerlex {

// TB_ButtonClick of MDI: the main toolbar's navigation commands. The button's Key is compared
// exactly, letter case included, with Back, Forward, Refresh, Home, Search and Stop; the match
// acts on WB of frmMain (loading the pane when it is not loaded), any other key does nothing.
// A command that fails is passed over silently.
void TB_ButtonClick(const QString& key);

}  // namespace seerlex
