#pragma once

#include <sys/types.h>

namespace seerlex::test {

// The ordinary user, and its group.
inline constexpr uid_t kOrdinaryUser = 65534;
inline constexpr gid_t kOrdinaryGroup = 65534;

// Root may write any file whatever its mode. While this lives, a test run as root acts as an
// ordinary user (nobody), so that read-only files and folders are read-only to the program as well.
class AsOrdinaryUser {
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool switched_ = false;
};

}  // namespace seerlex::test
