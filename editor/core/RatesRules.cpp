/*
 * Shows and edits the rate bands of the case data, which hold a rate as a fraction while the table
 * shows and takes percent. A typed value is checked before it is written, a start year against the
 * neighbouring bands as they stand at that moment. The range check, the store and the filling of
 * new bands all take the number of bands from RateBandsInUse.
 */
#include "editor/core/RatesRules.h"

#include <algorithm>
#include <cstdio>

#include "editor/core/BoundValueRules.h"
#include "editor/core/ViewTexts.h"

namespace {
constexpr int kLastStartYear = 99;
constexpr double kMinimumRate = 1, kMaximumRate = 30;  // percent
}  // namespace

CellStyle RateStyle(int index) {
  CellStyle style;
  if (index == 0) {
    style.kind = CellKind::kPercent;
    style.decimals = 3;
    return style;
  }
  style.kind = CellKind::kDigitSpin;
  style.lower = 1;
  style.upper = kLastStartYear;
  style.wrap = true;
  style.readOnly = index == 2;
  return style;
}

int RateStyleIndex(int row, int column) { return row == 0 && column == 1 ? 2 : column; }

int RateBandsInUse(const CBridgeCaseData& data) {
  // A stored count of 0 or one above kBands still gives a number that m_Bands can be indexed with.
  return std::clamp(static_cast<int>(data.m_nBandCount), 1, CBridgeCaseData::kBands);
}

std::string LoadRateCell(const CBridgeCaseData& data, int row, int column) {
  if (row < 0 || row >= CBridgeCaseData::kBands) return {};
  const BRIDGE_RATEBAND& band = data.m_Bands[row];
  if (column == 1) return std::to_string(band.m_nFromYear);
  if (column != 0) return {};
  char buffer[64];
  // Thirteen digits hide the rounding of the product: 0.07 times 100 is slightly above 7 in a
  // double, but shows as 7.
  std::snprintf(buffer, sizeof buffer, "%.13g", static_cast<double>(band.m_dRate) * 100.0);
  return buffer;
}

std::pair<int, int> StartYearRange(const CBridgeCaseData& data, int row) {
  // With bands starting in years 0, 10 and 20, row 1 may take 1 to 19 and row 2 may take 11 to 99.
  int lowest = row > 0 ? data.m_Bands[row - 1].m_nFromYear + 1 : 0;
  int highest = row + 1 < RateBandsInUse(data) ? data.m_Bands[row + 1].m_nFromYear - 1 : kLastStartYear;
  return {lowest, std::min(highest, kLastStartYear)};
}

bool StoreRateCell(CBridgeCaseData& data, int row, int column, const std::string& text, std::string* message) {
  if (row < 0 || row >= RateBandsInUse(data)) return false;
  BRIDGE_RATEBAND& band = data.m_Bands[row];
  if (column == 0) {
    // The percent sign may come back with the text: "6.5 %" loses the sign, then the blank, before
    // it is parsed.
    std::string_view typed = text;
    while (!typed.empty() && (typed.back() == '%' || typed.back() == ' ')) typed.remove_suffix(1);
    std::optional<double> percent = ParseAmountText(typed);
    if (!percent) {
      *message = ViewMessage(IDS_EDIT_NOT_A_NUMBER);
      return false;
    }
    if (*percent < kMinimumRate || *percent > kMaximumRate) {
      *message = ViewMessage(IDS_RATE_RANGE);
      return false;
    }
    band.m_dRate = *percent * 0.01;
    return true;
  }
  if (column != 1 || row == 0) return false;  // the first band starts the projection
  std::optional<long long> year = ParseWholeNumber(text);
  if (!year) {
    *message = ViewMessage(IDS_EDIT_NOT_A_NUMBER);
    return false;
  }
  auto [lowest, highest] = StartYearRange(data, row);
  if (*year < lowest || *year > highest) {
    *message = ViewMessage(IDS_START_YEAR_RANGE, {static_cast<long long>(lowest), static_cast<long long>(highest)});
    return false;
  }
  band.m_nFromYear = static_cast<BYTE>(*year);
  return true;
}

void ApplyRateCountChange(CBridgeCaseData& data, int oldCount) {
  const int count = RateBandsInUse(data);
  // Each new band builds on the one just filled: going from 2 to 4 bands with band 1 at year 10
  // gives years 11 and 12.
  for (int k = std::clamp(oldCount, 0, CBridgeCaseData::kBands); k < count; ++k) {
    data.m_Bands[k].m_dRate = 0.06;
    data.m_Bands[k].m_nFromYear = k == 0 ? 0 : static_cast<BYTE>(data.m_Bands[k - 1].m_nFromYear + 1);
  }
}
