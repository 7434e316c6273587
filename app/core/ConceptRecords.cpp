/*
 * Keeps one process-wide map from concept index to record class, which registration fills and
 * lookup reads. The fixed array of class names does not depend on that map, so the refusal text
 * can name a record class that nobody has registered.
 */
#include "app/core/ConceptRecords.h"

#include <map>

#include "app/core/ConceptTable.h"

namespace {
// Built on the first call, so a registration made during static initialisation already finds the
// map ready.
std::map<int, ConceptRecordClass>& Classes() {
  static std::map<int, ConceptRecordClass> classes;
  return classes;
}

// Position is the concept index, in step with g_ConceptCodes; index 6 reads RP_ST here although
// its code is RP_IS.
const char* const kRecordClassNames[kConceptCount] = {
    "EP_II_Record",  "EP_IS_Record",  "EP_IA_Record",  "TP_CG_Record",  "RP_IG_Record",  "RP_IR_Record",
    "RP_ST_Record",  "RP_RC_Record",  "RP_TS_Record",  "CI_CD_Record",  "CI_NC_Record",  "CI_SD_Record",
    "CI_CAB_Record", "CI_CAB_Record", "CI_CAB_Record", "CI_CAB_Record", "CI_LC_Record",  "CI_IA_Record",
    "PM_AM_Record",  "PM_RM_Record",  "PM_IR_Record",  "CG_CA_Record",  "CG_CI_Record",  "CG_IA_Record",
    "MI_IR_Record",  "MI_SD_Record",  "RP_CR_Record",  "RP_SD_Record",  nullptr,         nullptr,
    nullptr,         nullptr,         "RP_ER_Record",  "RP_SR_Record",  "TP_AP_Record",  "WN_SD_Record",
    "WN_PE_Record",  "WN_CI_Record"};
}  // namespace

void RegisterConceptRecord(int conceptIndex, ConceptRecordClass recordClass) {
  Classes()[conceptIndex] = std::move(recordClass);
}

void UnregisterConceptRecord(int conceptIndex) { Classes().erase(conceptIndex); }

const ConceptRecordClass* FindConceptRecord(int conceptIndex) {
  // An entry registered with an empty create counts as absent. The pointer leads into the map: it
  // survives changes to other indexes but dangles once this one is unregistered.
  auto it = Classes().find(conceptIndex);
  return it != Classes().end() && it->second.create ? &it->second : nullptr;
}

const char* ConceptRecordClassName(int conceptIndex) {
  return conceptIndex >= 0 && conceptIndex < kConceptCount ? kRecordClassNames[conceptIndex] : nullptr;
}

CString MissingRecordMessage(int conceptIndex, const char* name) {
  // An index outside the table gives "?" and "no record class"; a null or empty name is replaced
  // by the code.
  const char* code = conceptIndex >= 0 && conceptIndex < kConceptCount ? g_ConceptCodes[conceptIndex] : "?";
  const char* record = ConceptRecordClassName(conceptIndex);
  CString text;
  text.Format("The concept \"%s\" (%s) cannot be opened in this version of FINOVAR: its inputs (%s) are not "
              "part of the program yet.\n\nNo illustration of this concept can be made or opened.",
              name != nullptr && *name != '\0' ? name : code, code, record != nullptr ? record : "no record class");
  return text;
}

// The pointers lead into r, so they must not outlive it.
std::vector<UI_VALUEREF> CommonRecordFields(CConceptRecord& r) {
  return {&r.m_strProductName, &r.m_strClientName, &r.m_nGender,     &r.m_nAge,
          &r.m_nClass,         &r.m_strAgentName,  &r.m_mAmount,     &r.m_dTaxRate,
          &r.m_nLastAge,       &r.m_bPrintAllYears, &r.m_bPrintIntroduction, &r.m_nOutputLanguage};
}
