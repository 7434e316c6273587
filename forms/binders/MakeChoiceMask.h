// The display mask of a yes/no spin from the texts of a section: text 1 then text 0.
#pragma once
#include "platform/WinTypes.h"

// Loads the section in the interface language and unloads it again unless another holder
// still shows it. The result is a shared buffer that the next call overwrites.
const char* MakeChoiceMask(const char* sectionName, BOOL black);
