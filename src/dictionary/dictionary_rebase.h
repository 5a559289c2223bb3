#pragma once

#include <QString>

namespace seerlex {

// Brings a copy of a dictionary up to date with the dictionary it was made from: afterwards it
// holds every row of `base`, in order, followed by the rows that were merged into the copy (those
// marked "astro") whose Link `base` does not hold. A copy that already holds exactly that is not
// touched, unless another program left it in write-ahead-log mode; otherwise it is replaced with
// one rename, keeping its mode and owner. A missing copy is made as a copy of `base`. Returns
// whether the copy was written.
//
// So a user's copy follows the system's dictionary after an upgrade, and the administrator's
// copy follows the dictionary the package ships, and neither loses what was merged into it.
bool rebaseDictionary(const QString& base, const QString& copy);

}  // namespace seerlex
