#pragma once

class QIcon;

namespace seerlex {

// The program's icon, in every size it ships.
QIcon programIcon();

// Tells the forms runtime how each form of the program is made.
void defineForms();

// CloseAllForms: unloads every form, which ends the program with the given status.
void CloseAllForms(int exitStatus = 0);

// The whole program: sets up the application, runs start-up and the event loop.
int runSeerlex(int argc, char** argv);

}  // namespace seerlex
