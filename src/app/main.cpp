// The program entry: the shell runs the game; the teardown runs at exit, also after a failure.
#include <cstdlib>

#include "gf.h"
#include "vekApplication.h"
#include "vekShell.h"

namespace {
vek::vekApplication application;
vek::vekShell shell(application, vek::gfDefaultLibraryPath());
}  // namespace

int main() {
    std::atexit([] { shell.teardown(); });
    return shell.runMainBody();
}
