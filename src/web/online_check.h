#pragma once

namespace seerlex {

// CheckOnline: asks once, at start-up, whether the machine is online and stores the answer in
// lngOnline, 1 for yes and 0 for no.
void CheckOnline();

}  // namespace seerlex
