#include "EngineHooks.h"

thread_local EngineHooks Hooks;
