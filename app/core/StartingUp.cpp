/*
 * Defines the start-up flag, FALSE until a ScopedStartingUp sets it.
 */
#include "app/core/StartingUp.h"

BOOL g_bStartingUp = FALSE;
