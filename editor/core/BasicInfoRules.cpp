/*
 * Adjusts dependent case fields after an edit, changing the case data in place and reporting each
 * cut or reset so the caller can tell the user.
 */
#include "editor/core/BasicInfoRules.h"

#include <algorithm>

int MaximumYears(const CBridgeCaseData& data) { return std::max(1, 100 - static_cast<int>(data.m_nAge)); }

// Premium years are examined only when the years were cut, so they are expected not to exceed the
// years beforehand. At age 70 the limit is 30: 40 years with 35 premium years become 30 and 30.
AgeCascade ApplyAgeCascade(CBridgeCaseData& data) {
  AgeCascade result;
  const int most = MaximumYears(data);
  if (data.m_nYears > most) {
    data.m_nYears = static_cast<BYTE>(most);
    result.yearsCut = true;
    if (data.m_nPremiumYears > most) {
      data.m_nPremiumYears = static_cast<BYTE>(most);
      result.premiumYearsCut = true;
    }
  }
  return result;
}

bool DeathBenefitTypeEditable(LONG productType) { return productType != 1 && productType != 4; }

bool ApplyProductTypeRule(CBridgeCaseData& data) {
  if (DeathBenefitTypeEditable(data.m_nProductType) || data.m_nDBType == 0) return false;
  data.m_nDBType = 0;
  return true;
}

int InsuredsInUse(const CBridgeCaseData& data) {
  return std::clamp(static_cast<int>(data.m_nInsuredCount), 1, CBridgeCaseData::kInsureds);
}

void SyncWithMainInsured(CBridgeCaseData& data) {
  if (data.m_nPolicyType == 0) {
    BRIDGE_INSURED& first = data.m_Insureds[0];
    first.m_nAge = data.m_nAge;
    first.m_nClass = data.m_nClass;
    first.m_nGender = data.m_nGender;
    first.m_strName = data.m_strClientName;
  }
  if (data.m_nPolicyType != 3)
    for (int k = 0; k < InsuredsInUse(data); ++k) data.m_Insureds[k].m_dFace = data.m_dFaceAmount;
}
