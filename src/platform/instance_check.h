#pragma once

#include <QLockFile>

#include <memory>

namespace seerlex {

// Whether another copy of this program is running for this user.
class InstanceCheck {
public:
    virtual ~InstanceCheck() = default;
    virtual bool anotherRunning() = 0;
};

// A lock file in the user's runtime folder, named after the executable's path and held for the
// life of the process. A lock left by a process that is gone (crashed, killed) is stale and taken over.
class LockFileInstanceCheck : public InstanceCheck {
public:
    bool anotherRunning() override;

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace seerlex
