// Where the product's settings live in both hives. The sub-key at the end is the
// installation's fixed product name; the bridge data editor reads the same machine key.
#pragma once

inline constexpr const char* kProductKeyPath = "SOFTWARE\\Tavrel\\FINOVARforWin32\\v98\\FINOVAR2000";
// The same path as the framework's own profile (it keeps "BarStates" there): without
// the leading "SOFTWARE\".
inline constexpr const char* kFrameworkRegistryKey = "Tavrel\\FINOVARforWin32\\v98\\FINOVAR2000";
