#pragma once

#include <QString>

namespace seerlex {

// The stored search form page: the provider's custom-search form with the text field "q", the
// submit button "sa" and the hidden fields, 21 lines each ended by CR LF. Submitting it sends,
// by GET into the top-level page, q, sa, client, forid, ie, oe, cof and hl in that order.
QString searchFormDocument();

}  // namespace seerlex
