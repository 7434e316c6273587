/*
 * Holds the process-wide insurer edition, Generic until set, and converts between editions and
 * their spellings through one name table.
 */
#include "app/casedata/InsurerEdition.h"

#include <strings.h>

namespace {
InsurerEdition g_edition = InsurerEdition::Generic;

// Indexed by enumerator value, so the order must match InsurerEdition: "quillon life" matches
// entry 5, which is cast to QuillonLife.
constexpr const char* kNames[] = {"Generic", "WN",     "YB",     "Belmora",
                                  "Ornwell", "Quillon Life", "Vantry", "Dunmere"};
}  // namespace

InsurerEdition GetInsurerEdition() { return g_edition; }
void SetInsurerEdition(InsurerEdition edition) { g_edition = edition; }

InsurerEdition InsurerEditionFromName(const char* name) {
  if (name == nullptr) return InsurerEdition::Generic;
  for (int i = 0; i < static_cast<int>(sizeof kNames / sizeof kNames[0]); ++i)
    if (strcasecmp(name, kNames[i]) == 0) return static_cast<InsurerEdition>(i);
  return InsurerEdition::Generic;
}

const char* InsurerEditionName(InsurerEdition edition) {
  int i = static_cast<int>(edition);
  // A value outside the table, such as 8, gives "Generic".
  return i >= 0 && i < static_cast<int>(sizeof kNames / sizeof kNames[0]) ? kNames[i] : kNames[0];
}
