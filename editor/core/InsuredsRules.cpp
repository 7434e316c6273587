/*
 * Turns the cells of the insureds table into styles, texts and checked writes on the case data,
 * and fills entries when the count or policy type changes. Column and policy type give a style
 * index, and the index gives the style. Loading and storing use the same column numbers, and pass
 * gender and class as entry indexes rather than words. The two Apply functions read the new count
 * or type from the data, so the caller must have set it there first.
 */
#include "editor/core/InsuredsRules.h"

#include <algorithm>
#include <cstdio>

#include "editor/core/BasicInfoRules.h"
#include "editor/core/BoundValueRules.h"
#include "editor/core/ViewTexts.h"

namespace {
// The piece after the last newline is added as well, so a text without a newline gives one entry.
std::vector<std::string> Choices(UINT id) {
  std::vector<std::string> entries;
  std::string text = ViewText(id);
  std::size_t start = 0;
  for (std::size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
    entries.push_back(text.substr(start, at - start));
  entries.push_back(text.substr(start));
  return entries;
}

bool Whole(const std::string& text, int lower, int upper, int* out, std::string* message) {
  std::optional<long long> n = ParseWholeNumber(text);
  if (!n) {
    *message = ViewMessage(IDS_EDIT_NOT_A_NUMBER);
    return false;
  }
  // The range is tested on the long long, before the cast to int, so a huge number is refused
  // instead of being cut down to one that fits.
  if (*n < lower || *n > upper) {
    *message = ViewMessage(IDS_SPIN_RANGE, {static_cast<long long>(lower), static_cast<long long>(upper)});
    return false;
  }
  *out = static_cast<int>(*n);
  return true;
}

int Clamp(int count) { return std::clamp(count, 0, CBridgeCaseData::kInsureds); }
}  // namespace

CellStyle InsuredStyle(int index) {
  CellStyle style;
  switch (index) {
    case 0:
      style.maxLength = CBridgeCaseData::kNameField - 1;
      break;
    case 1:
      style.kind = CellKind::kDigitSpin;
      style.upper = 99;
      style.wrap = true;
      break;
    case 2:
    case 3:
      style.kind = CellKind::kChoiceSpin;
      style.choices = Choices(index == 2 ? IDS_GENDER_CHOICES : IDS_CLASS_CHOICES);
      style.upper = 1;
      style.wrap = true;
      // These are the entries ApplyInsuredCountChange gives a new insured: gender 1, class 0.
      style.startValue = index == 2 ? 1 : 0;
      break;
    case 4:
      style.kind = CellKind::kCurrency;
      break;
    case 5:
      style.kind = CellKind::kCurrency;
      style.readOnly = true;
      break;
    default:
      style.kind = CellKind::kReadOnly;
      style.readOnly = true;
      break;
  }
  return style;
}

int InsuredStyleIndex(int column, LONG policyType) {
  // The face column is tested first, so under a single life it gives 5 and only the other columns
  // give 6.
  if (column == 4 && policyType != kMultipleLives) return 5;
  if (policyType == kSingleLife) return 6;
  return column;
}

CellStyle InsuredColumnStyle(int column, LONG policyType) {
  int index = InsuredStyleIndex(column, policyType);
  // Style 6 has neither the column's kind nor its choices, so the column's own style is taken and
  // made read-only instead.
  if (index != 6) return InsuredStyle(index);
  CellStyle style = InsuredStyle(column);
  style.readOnly = true;
  return style;
}

std::string LoadInsuredCell(const CBridgeCaseData& data, int row, int column) {
  if (row < 0 || row >= CBridgeCaseData::kInsureds) return {};
  const BRIDGE_INSURED& insured = data.m_Insureds[row];
  switch (column) {
    case 0:
      return insured.m_strName.GetString();
    case 1:
      return std::to_string(insured.m_nAge);
    case 2:
      return std::to_string(insured.m_nGender);
    case 3:
      return std::to_string(insured.m_nClass);
    case 4: {
      char buffer[64];
      // Thirteen significant digits hold the largest amount the cell accepts, 99999999.99, to the
      // cent.
      std::snprintf(buffer, sizeof buffer, "%.13g", static_cast<double>(insured.m_dFace));
      return buffer;
    }
    default:
      return {};
  }
}

bool StoreInsuredCell(CBridgeCaseData& data, int row, int column, const std::string& text, std::string* message) {
  if (row < 0 || row >= CBridgeCaseData::kInsureds) return false;
  BRIDGE_INSURED& insured = data.m_Insureds[row];
  int value = 0;
  switch (column) {
    case 0: {
      // One byte of the field stays free for the terminating zero, so a longer name is cut rather
      // than refused.
      CommitResult<std::string> r = CommitText(text.substr(0, CBridgeCaseData::kNameField - 1),
                                               insured.m_strName.GetString(), false);
      insured.m_strName = r.value.c_str();
      return true;
    }
    case 1:
      if (!Whole(text, 0, 99, &value, message)) return false;
      insured.m_nAge = static_cast<BYTE>(value);
      return true;
    case 2:
    case 3:
      if (!Whole(text, 0, 1, &value, message)) return false;
      (column == 2 ? insured.m_nGender : insured.m_nClass) = static_cast<BYTE>(value);
      return true;
    case 4: {
      CommitResult<double> r = CommitCurrency(text, insured.m_dFace, 0, 99999999.99);
      if (r.kind == CommitKind::kRefused) {
        *message = r.message;
        return false;
      }
      insured.m_dFace = r.value;
      return true;
    }
    default:
      return false;
  }
}

InsuredCountRange InsuredCountRangeFor(LONG policyType) {
  if (policyType == kSingleLife) return {1, 1, {}, false};
  return {2, CBridgeCaseData::kInsureds, ViewText(IDS_INSURED_COUNT_RANGE), true};
}

void ApplyInsuredCountChange(CBridgeCaseData& data, int oldCount) {
  const int count = InsuredsInUse(data);
  // With an old count of 2 and three now in use, only entry 2 is filled. After a decrease the loop
  // does not run: the dropped entries keep their data, and are overwritten when the count grows
  // over them again.
  for (int k = Clamp(oldCount); k < count; ++k) {
    BRIDGE_INSURED& insured = data.m_Insureds[k];
    insured.m_nAge = 40;
    insured.m_nClass = 0;
    insured.m_nGender = 1;
    insured.m_strName = "";
    // Except under multiple lives, the bridge-file reader refuses an insured whose face differs
    // from the case's, so a new entry starts with that amount.
    insured.m_dFace = data.m_nPolicyType == kMultipleLives ? 0.0 : static_cast<double>(data.m_dFaceAmount);
  }
}

void ApplyPolicyTypeChange(CBridgeCaseData& data) {
  // Taken before the count is overwritten below, because it tells where the new entries begin.
  const int before = InsuredsInUse(data);
  if (data.m_nPolicyType == kSingleLife) {
    data.m_nInsuredCount = 1;
    ApplyInsuredCountChange(data, before);
  } else if (data.m_nInsuredCount < 2) {
    data.m_nInsuredCount = 2;
    ApplyInsuredCountChange(data, before);
  }
  // Called even when the count stays the same: a change from multiple lives to a joint type alone
  // brings in the rule that the faces equal the case's.
  SyncWithMainInsured(data);
}
