// Where the documentation file lies: in the program directory when the machine setting
// "GenericDocumentationFlag" says "TRUE", otherwise in the data directory (both from
// forms/stores/AppDirectories.h). The start-up sets the flag before it opens the file.
#pragma once
#include <string>

// "TRUE" (any case) selects the program directory.
void SetGenericDocumentationFlag(const std::string& flag);
const std::string& GetGenericDocumentationFlag();
