// The insureds table without a window: which cells the policy type lets the user edit,
// how a cell reads and writes its insured, and what a new count or policy type does.
#pragma once
#include <string>

#include "app/casedata/CBridgeCaseData.h"
#include "editor/core/GridRules.h"

inline constexpr int kInsuredColumns = 5;  // name, age, gender, class, face amount

enum : LONG { kSingleLife = 0, kJointFirstToDie = 1, kJointSecondToDie = 2, kMultipleLives = 3 };

// The seven cell styles of the table, by index: name, age, gender, class, editable face,
// read-only face, and any cell of a single-life table.
CellStyle InsuredStyle(int index);
// The style index of data column c under the case's policy type.
int InsuredStyleIndex(int column, LONG policyType);
// The style a cell of column c is shown with: a single life's cells keep their kind (a
// gender shows as its entry) but are read-only on the button face.
CellStyle InsuredColumnStyle(int column, LONG policyType);

std::string LoadInsuredCell(const CBridgeCaseData& data, int row, int column);
// Writes a typed cell into insured row; false with message when the text is refused
// (no number, or an age, gender or class the bridge-file reader would refuse).
bool StoreInsuredCell(CBridgeCaseData& data, int row, int column, const std::string& text, std::string* message);

// The count edit's range under a policy type, and its message (empty: the control's own).
struct InsuredCountRange {
  int lower, upper;
  std::string message;
  bool enabled;
};
InsuredCountRange InsuredCountRangeFor(LONG policyType);

// The count has changed from oldCount: the entries new to the table get the defaults.
void ApplyInsuredCountChange(CBridgeCaseData& data, int oldCount);
// The policy type has changed: the count, the first insured and the face amounts follow.
void ApplyPolicyTypeChange(CBridgeCaseData& data);
