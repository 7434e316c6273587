// Where a test's documentation file is looked for: the program and the data directory (DOS
// paths) and the machine setting "GenericDocumentationFlag", for the life of this object.
// Empty strings clear them; the directories and the flag before it come back when it goes.
#pragma once
#include "forms/stores/AppDirectories.h"
#include "forms/output/DocumentationLocations.h"

class DocumentationPlace {
 public:
  DocumentationPlace(const char* programDirectory, const char* dataDirectory, const char* flag) : m_flag(flag) {
    AppDirectories::SetProgram(programDirectory);
    AppDirectories::SetData(dataDirectory);
  }

 private:
  ScopedAppDirectories m_directories;  // first: it keeps the directories as they were
  ScopedGenericDocumentationFlag m_flag;
};
