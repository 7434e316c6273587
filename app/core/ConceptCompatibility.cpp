/*
 * Decides from one row of the concept table whether a case suits a concept, and fills in the
 * message that explains the result. The checks run in a fixed order and stop at the first that
 * fails, so a verdict carries at most one message, given as ids that the caller turns into text.
 */
#include "app/core/ConceptCompatibility.h"

#include "app/core/ConceptTable.h"

namespace {

// A type outside 0..31 has no bit in a mask: treat it as not allowed rather than shift
// by an out-of-range count.
bool BitSet(DWORD mask, int bit) { return bit >= 0 && bit < 32 && (mask & (DWORD{1} << bit)) != 0; }

// Periods are tested as bits; a mix such as 3 has no text of its own and gives -1.
int PeriodText(int period) {
  switch (period) {
    case 1: return 52;
    case 2: return 53;
    case 4: return 54;
    default: return -1;
  }
}

}  // namespace

ConceptCompatVerdict TestConceptCompatibility(int conceptIndex, const ConceptCaseFacts& facts,
                                              bool wnEdition) {
  ConceptCompatVerdict v;
  if (conceptIndex < 0 || conceptIndex >= kConceptCount) return v;
  const CONCEPT_COMPAT& r = g_ConceptCompat[conceptIndex];

  if (facts.hasWithdrawals) {
    if (r.m_bWithdrawals == 0) {
      v.messages.push_back({39});
      return v;
    }
    v.accepted = true;  // withdrawal concepts take any product and premium schedule
    return v;
  }

  // A failed check then still adds its message but leaves the concept accepted; wnEdition turns
  // this leniency off.
  const bool warningOnly = r.m_bWarningOnly == 1 && !wnEdition;
  auto fail = [&](ConceptCompatMessage m) {
    v.messages.push_back(m);
    v.accepted = warningOnly;
    return v;
  };
  if (!BitSet(r.m_dwProduct, facts.productType))
    return fail({warningOnly ? 40 : 35, -1, true});
  if (!BitSet(r.m_dwDeathBenefit, facts.dbType)) return fail({36, 46 + facts.dbType});
  if ((static_cast<DWORD>(facts.premiumPattern) & r.m_dwPattern) == 0)
    return fail({37, facts.premiumPattern == 1 ? 50 : 51});
  if ((static_cast<DWORD>(facts.premiumPeriod) & r.m_dwPeriod) == 0)
    return fail({38, PeriodText(facts.premiumPeriod)});

  // Only a remark: the concept is accepted all the same.
  if (conceptIndex == 0 && facts.premiumYears != 10) v.messages.push_back({52});
  v.accepted = true;
  return v;
}

// Fills the first %s alone: "%s: 5%% of %s" with "Term" gives "Term: 5% of %s".
std::string FillMessage(const char* format, const char* arg) {
  std::string out;
  bool filled = false;
  for (const char* p = format ? format : ""; *p; ++p) {
    if (p[0] == '%' && p[1] == '%') {
      out += '%';
      ++p;
    } else if (!filled && p[0] == '%' && p[1] == 's') {
      out += arg ? arg : "";
      filled = true;
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}
