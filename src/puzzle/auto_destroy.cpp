/*
 * Asks the engine at start for a delayed destroy of the object.
 */
#include "puzzle/auto_destroy.h"

#include "platform/core/engine.h"

void AutoDestroy::Start() { engine().Destroy(object(), duration); }
