/*
 * Holds the start-up flag shared by the program, initially FALSE.
 */
#include "app/StartingUp.h"

BOOL g_bStartingUp = FALSE;
