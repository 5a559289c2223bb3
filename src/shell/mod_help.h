#pragma once

namespace seerlex {

// Page openers: each hands one page of the maker's or the program's site to the default
// browser and returns at once; nothing is reported when that fails.
void OpenDonatePage();
void OpenHelpPage();
void OpenCoBrandPage();
void OpenHomePage();
void OpenDownloadPage();

}  // namespace seerlex
