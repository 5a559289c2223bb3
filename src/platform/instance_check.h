#pragma once

namespace seerlex {

// Whether another copy of this program is running for this user.
class InstanceCheck {
public:
    virtual ~InstanceCheck() = default;
    virtual bool anotherRunning() = 0;
};

// A lock on a file in the user's runtime folder (or the temporary folder, where the runtime folder
// gives none), named after the executable's path and held for the life of the process. The
// system lets go of it when the process ends, however it ends, so a copy that crashed or was
// killed never keeps the next one out.
class LockFileInstanceCheck : public InstanceCheck {
public:
    LockFileInstanceCheck() = default;
    LockFileInstanceCheck(const LockFileInstanceCheck&) = delete;
    LockFileInstanceCheck& operator=(const LockFileInstanceCheck&) = delete;
    ~LockFileInstanceCheck() override;
    bool anotherRunning() override;

private:
    int lockFd_ = -1;
};

}  // namespace seerlex
