#include "support/StartedProgram.h"

#include "startup/Startup.h"

#include <QCoreApplication>

const zw7j::AppState& StartedState()
{
    static int argc = 1;
    static char name[] = "zw7j-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const zw7j::AppState state = [] {
        zw7j::AppState started;
        zw7j::RunStartup(started, QStringLiteral(ZW7J_BIN_DIR));
        return started;
    }();
    return state;
}

// Start-up happens before the first input, so that its allocations never count as an input's.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartedState();
    return 0;
}
