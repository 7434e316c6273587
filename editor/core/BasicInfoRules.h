// What the basic information form does to the rest of the case when a field changes:
// the age limits the years, the product type the death-benefit type, and the main
// insured is carried into the insureds table.
#pragma once
#include "app/casedata/CBridgeCaseData.h"

// The years a projection may run from the main insured's age: to age 100.
int MaximumYears(const CBridgeCaseData& data);

struct AgeCascade {
  bool yearsCut = false;         // the years were cut to fit (message 62008)
  bool premiumYearsCut = false;  // the premium-paying years too (message 62009)
};
// The age is already in the case data.
AgeCascade ApplyAgeCascade(CBridgeCaseData& data);

// Product types 1 and 4 carry a level death benefit only.
bool DeathBenefitTypeEditable(LONG productType);
// Sets the death-benefit type to 0 where the product type needs it; true when it did.
bool ApplyProductTypeRule(CBridgeCaseData& data);

// The insureds in use, never more than the table holds.
int InsuredsInUse(const CBridgeCaseData& data);
// A single life's first insured is the main insured; unless the policy is for multiple
// lives every insured in use carries the contract's face amount.
void SyncWithMainInsured(CBridgeCaseData& data);

// The context-help id of a control of a dialog.
constexpr DWORD ControlHelpId(int dialog, int control) {
  return 0x80000000u + static_cast<DWORD>(dialog) * 65536u + static_cast<DWORD>(control);
}
