// The installation's insurer edition, fixed for a run. Start-up reads the installation's
// value into it; edition-dependent rules ask it here.
#pragma once

enum class InsurerEdition { Generic, WN, YB, Belmora, Ornwell, QuillonLife, Vantry, Dunmere };

InsurerEdition GetInsurerEdition();
void SetInsurerEdition(InsurerEdition edition);

// The installation's spelling of an edition ("Generic", "WN", ..., "Quillon Life"), compared
// without regard to case; a missing or unknown name is the generic edition.
InsurerEdition InsurerEditionFromName(const char* name);
const char* InsurerEditionName(InsurerEdition edition);
