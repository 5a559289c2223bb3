#include "shell/app.h"

int main(int argc, char** argv) { return seerlex::runSeerlex(argc, argv); }
