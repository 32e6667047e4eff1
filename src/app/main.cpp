// The program entry: the shell runs the game; the teardown runs at exit, also after a failure.
#include <cstdlib>

#include "gf.h"
#include "vekOstrel.h"
#include "vekShell.h"

namespace {
vek::vekOstrel application;
vek::vekShell shell(application, vek::gfDefaultLibraryPath());
}  // namespace

int main() {
    // The teardown also runs when something calls exit; on the normal way out it runs here,
    // before any static that start-up made is destroyed.
    std::atexit([] { shell.teardown(); });
    int code = shell.runMainBody();
    shell.teardown();
    return code;
}
