// The installation's insurer edition, fixed for a run. Start-up reads the installation's
// value into it; edition-dependent rules ask it here.
#pragma once

enum class InsurerEdition { Generic, WN, YB, Belmora, Ornwell, QuillonLife, Vantry, Dunmere };

InsurerEdition GetInsurerEdition();
void SetInsurerEdition(InsurerEdition edition);

// Sets the edition for a scope; the edition before comes back when it ends.
class ScopedInsurerEdition {
 public:
  explicit ScopedInsurerEdition(InsurerEdition edition) : m_previous(GetInsurerEdition()) {
    SetInsurerEdition(edition);
  }
  ~ScopedInsurerEdition() { SetInsurerEdition(m_previous); }
  ScopedInsurerEdition(const ScopedInsurerEdition&) = delete;
  ScopedInsurerEdition& operator=(const ScopedInsurerEdition&) = delete;

 private:
  InsurerEdition m_previous;
};

// The installation's spelling of an edition ("Generic", "WN", ..., "Quillon Life"), compared
// without regard to case; a missing or unknown name is the generic edition.
InsurerEdition InsurerEditionFromName(const char* name);
const char* InsurerEditionName(InsurerEdition edition);
