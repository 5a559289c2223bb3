#pragma once

namespace seerlex::test {

// Root may write any file whatever its mode. While this lives, a test run as root acts as an
// ordinary user, so that read-only files and folders are read-only to the program as well.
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
