#pragma once

#include <QString>
#include <QUrl>

namespace seerlex {

// What a web view opens for a text it is told to navigate to, the way a browser's address bar
// reads it: an http or https address as it stands (a bare host such as "www.example.org/page"
// gets "http://"), anything else (a word, a phrase such as "Aura Reading", a file: or data:
// address) the search provider's result page for that text (`searchResults`, the page's address
// without its query). Leading and trailing white space is ignored; an empty text opens the blank
// page.
QUrl navigationAddress(const QString& text, const QString& searchResults);

// The search provider's result page for a text.
QUrl searchResultsAddress(const QString& text, const QString& searchResults);

}  // namespace seerlex
