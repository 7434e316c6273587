/*
 * Holds one process-wide flag, empty until set, which CDocTextFile reads on construction.
 */
#include "forms/output/DocumentationLocations.h"

namespace {
std::string g_genericDocumentationFlag;
}

void SetGenericDocumentationFlag(const std::string& flag) { g_genericDocumentationFlag = flag; }
const std::string& GetGenericDocumentationFlag() { return g_genericDocumentationFlag; }
