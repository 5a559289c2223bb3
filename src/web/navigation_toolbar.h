#pragma once

#include <QString>

#include <functional>

class QToolBar;

namespace seerlex {

// Gives a toolbar the look of the navigation toolbars (540 twips high, 24-pixel images, no
// gaps) and the six buttons Back, Forward, Stop, Refresh, Home and Search, in that order, each a
// QAction whose objectName is its Key. What a button does is up to the toolbar's owner.
void setUpNavigationToolbar(QToolBar* toolbar);

// TB_ButtonClick of MDI: the main toolbar's navigation commands. The button's Key is compared
// exactly, letter case included, with Back, Forward, Refresh, Home, Search and Stop; the match
// acts on WB of frmMain (loading and showing the pane when it is not loaded), any other key does
// nothing.
// A command that fails is passed over silently.
void TB_ButtonClick(const QString& key);

// The zoom keys on WB of frmMain: one step larger (direction > 0) or smaller (< 0), or back to
// the page's own size (0).
void zoomDefinitionPane(int direction);
// Find in the page of WB of frmMain: the next (or previous) place that shows the text; `found`
// hears which place that is and how many there are.
void findInDefinitionPane(const QString& text, bool backward, std::function<void(int active, int matches)> found = {});

}  // namespace seerlex
