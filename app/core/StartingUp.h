// TRUE while the application's start-up runs: cancelling the first concept chooser then
// ends the program instead of leaving an empty frame.
#pragma once
#include "platform/WinTypes.h"

extern BOOL g_bStartingUp;
