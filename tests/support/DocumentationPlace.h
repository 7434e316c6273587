// Where a test's documentation file is looked for: the program and the data directory (DOS
// paths) and the machine setting "GenericDocumentationFlag". Empty strings clear them.
#pragma once
#include "forms/stores/AppDirectories.h"
#include "forms/output/DocumentationLocations.h"

inline void PlaceDocumentation(const char* programDirectory, const char* dataDirectory, const char* flag) {
  AppDirectories::SetProgram(programDirectory);
  AppDirectories::SetData(dataDirectory);
  SetGenericDocumentationFlag(flag);
}
