// Where the documentation file lies: the start-up fills these from the machine key
// ("Path" for both directories, "GenericDocumentationFlag") before it opens the file.
#pragma once
#include <string>

struct DocumentationLocations {
  std::string programDirectory;  // DOS paths
  std::string dataDirectory;
  std::string genericDocumentationFlag;  // "TRUE" (any case) selects the program directory
};

void SetDocumentationLocations(const DocumentationLocations& locations);
const DocumentationLocations& GetDocumentationLocations();
