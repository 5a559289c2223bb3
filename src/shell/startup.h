#pragma once

#include <QWidget>

namespace seerlex {

// The invisible start-up form. Its load is the start-up procedure; it stays loaded and hidden
// for the rest of the run, so the program ends only when every form is gone.
class StartupForm : public QWidget {
    Q_OBJECT
public:
    StartupForm();

    // Exit status when start-up refuses to go on (dictionary missing, already running).
    static constexpr int kRefused = 1;

    void Form_Load();
};

}  // namespace seerlex
