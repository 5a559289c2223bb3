#pragma once

#include "browser.h"
#include "clock.h"
#include "file_dialog.h"
#include "instance_check.h"
#include "message_box.h"

#include <memory>

namespace seerlex {

// The outside world as the program sees it: each piece is a small interface with a real
// implementation here, so that unit tests can put a fake in its place.
struct Services {
    Services();
    ~Services();

    std::unique_ptr<MessageBox> messages;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<FileDialog> fileDialog;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<InstanceCheck> instance;

    // The folder that holds the program, where its dictionary lies. Tests point it elsewhere.
    QString applicationFolder() const;
    QString applicationFolderOverride;
};

Services& services();

}  // namespace seerlex
