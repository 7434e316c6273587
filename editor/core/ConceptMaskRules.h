// The disallowed-concept masks: entry i of a list stands for bit i of its mask.
#pragma once
#include <vector>

#include "platform/WinTypes.h"

// The mask after the list's selection changed: the bits of the list follow the selected
// entries, and the bits beyond the list (which the file may carry) stay as they were.
DWORD MaskFromSelection(DWORD mask, const std::vector<int>& selected, int entries);
// Whether entry i is selected under mask.
inline bool EntrySelected(DWORD mask, int entry) { return entry >= 0 && entry < 32 && (mask >> entry & 1u) != 0; }
