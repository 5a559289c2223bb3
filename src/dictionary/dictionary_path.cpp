// Apart from the rest of modDB: only the program has an application folder, and this file
// brings in its services (and with them the widget libraries) where it is linked.
#include "mod_db.h"

#include "platform/services.h"

namespace seerlex {

QString dictionaryPath() { return services().applicationFolder() + QStringLiteral("/psychic.dll"); }

}  // namespace seerlex
