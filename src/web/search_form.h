#pragma once

#include <QString>

namespace seerlex {

// The stored search form page: the provider's custom-search form with the text field "q", the
// submit button "sa" and the hidden fields, each line ended by CR LF. Submitting it sends, by
// GET into the top-level page, q, sa, client, forid, ie, oe, cof and hl in that order.

// The definition pane's copy: 21 lines, the closing comment and "</BODY>" on one line.
QString searchFormDocument();
// The web search window's copy: the same page in 22 lines, the closing comment and "</BODY>"
// on lines of their own.
QString webSearchFormDocument();

}  // namespace seerlex
