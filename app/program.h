#pragma once
// The program as the operator starts it: the main-window model with its seams wired to the rest of the
// engine. The window model knows nothing of the run, the layouts or the secondary windows; this is the one
// place that joins them, for the window (app/main.cpp), the headless runner (app/zentio_run.cpp) and the
// tests that drive the whole program.
#include <functional>

#include "conversion/run_state.h"
#include "main_window/main_window.h"
#include "platform/files/files.h"

namespace zentio {

class Prompts;

struct Program {
    explicit Program(Prompts& prompts);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainWindow window;  // the system list from the registry, its seams wired
    // The run state (kept from run to run, as the window always kept it) and the numbered files of the runs.
    RunState state;
    FileNumbers files;
};

}  // namespace zentio
