// The rate bands without a window: how a cell of the rates table reads and writes its
// band, the checks that keep the bands in order, and what a new band count does.
#pragma once
#include <string>

#include "app/casedata/CBridgeCaseData.h"
#include "editor/core/GridRules.h"

inline constexpr int kRateColumns = 2;  // rate, start year

// The three styles: the rate, a start year, the first band's start year (shown only).
CellStyle RateStyle(int index);
int RateStyleIndex(int row, int column);

int RateBandsInUse(const CBridgeCaseData& data);
std::string LoadRateCell(const CBridgeCaseData& data, int row, int column);
// A rate is typed in percent, 1 to 30; a start year must lie above the band before and
// below the band after it, and at most 99. False with message when refused.
bool StoreRateCell(CBridgeCaseData& data, int row, int column, const std::string& text, std::string* message);
// The start years band row may take (the range of message 62047).
std::pair<int, int> StartYearRange(const CBridgeCaseData& data, int row);

// The count has changed from oldCount: the bands new to the table start at 6%, one year
// after the band before them.
void ApplyRateCountChange(CBridgeCaseData& data, int oldCount);
