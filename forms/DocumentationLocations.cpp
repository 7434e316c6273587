/*
 * Keeps one copy of the locations; the getter's reference sees later changes.
 */
#include "forms/DocumentationLocations.h"

namespace {
DocumentationLocations g_locations;
}

void SetDocumentationLocations(const DocumentationLocations& locations) { g_locations = locations; }
const DocumentationLocations& GetDocumentationLocations() { return g_locations; }
