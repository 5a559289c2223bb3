#include "online_check.h"

#include "platform/services.h"
#include "platform/shared_state.h"

namespace seerlex {

void CheckOnline() { lngOnline = services().online->isOnline() ? 1 : 0; }

}  // namespace seerlex
