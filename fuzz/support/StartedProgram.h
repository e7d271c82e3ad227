#pragma once
#include "core/AppState.h"

// What every harness starts from, made once per process: the core application object (timers
// and queued signals need it) and the state after the program's start-up in the build's
// program folder (language file, init template, new data set).
const zw7j::AppState& StartedState();
