/*
 * Holds the rows of five asset tables: it moves them to and from an archive, takes the text typed
 * in a grid cell, and gives each cell's value back for display. An edit is stored first, and the
 * figures that depend on it are then recomputed in the same call: growth rate and gain for
 * non-registered assets, minimum income for registered ones. These results live in the row and are
 * saved with it, so a loaded row shows them without a new calculation. Rates are kept as fractions
 * and shown as percentages. Recalculation draws on the current year, the case's insured ages and
 * the host's capital gains inclusion rate.
 */
#include "concepts/planning/AssetTables.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "app/casedata/CInternalBridgeInfo.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/planning/RrifMinimum.h"
#include "forms/records/CGXStyle.h"
#include "platform/CArchive.h"

IMPLEMENT_SERIAL(TP_AP_NonRegisteredAssetTableRecord, CL_TABLE, 4)
IMPLEMENT_SERIAL(TP_AP_RegisteredAssetTableRecord, CL_TABLE, 4)
IMPLEMENT_SERIAL(WN_PE_NonRegisteredAssetTableRecord, CL_TABLE, 4)
IMPLEMENT_SERIAL(WN_PE_RegisteredAssetTableRecord, CL_TABLE, 4)
IMPLEMENT_SERIAL(TP_CG_AssetTableRecord, CL_TABLE, 4)

namespace {

// Zero means the year is taken from the clock; any other value replaces it for the growth
// calculation.
int g_fixedYear = 0;

// Null text gives an empty name. strncpy adds no terminator when the text fills the space, so the
// last byte is set by hand: a field of 4 keeps "Bon" of "Bonds".
template <std::size_t N>
void CopyName(char (&field)[N], const char* text) {
  // A name longer than the field holds is cut to it.
  std::strncpy(field, text != nullptr ? text : "", N - 1);
  field[N - 1] = '\0';
}

// Text that does not start with a number reads as 0. atof also accepts words such as "inf" and
// "nan", which would spread through every figure computed from the cell, so they become 0 as well.
double Decimal(const CString& text) {
  const double d = std::atof(text.GetString());
  return std::isfinite(d) ? d : 0.0;
}
// Callers narrow the result to BYTE or short, so a typed number outside that range does not keep
// its value.
long Whole(const CString& text) { return std::atol(text.GetString()); }
double Percent(const CString& text) { return Decimal(text) / 100.0; }

template <std::size_t N>
void ReadName(CArchive& ar, char (&field)[N]) {
  CString name;
  ar >> name;
  CopyName(field, name.GetString());
}

// Asked of the host at each use. A gain already stored in a row keeps the rate it was computed
// with until an edit recomputes it.
double CapitalGainsInclusion() { return GetConceptViewHost().GetCapGainsIncRate(); }

// Each year's contribution is added before that year's growth, so it earns a full year. With 1,000
// at 10%, contributions of 100 and two years to go: (1,000 + 100) x 1.1 = 1,210, then (1,210 +
// 100) x 1.1 = 1,441. At or past the maturity age the loop does not run and today's value is
// returned.
template <typename Row>
double MaturityValue(const Row& r, int age) {
  double v = r.m_mValue.GetValue();
  for (int k = 0; k < r.m_nMaturityAge - age; ++k) v = (v + r.m_mContribution.GetValue()) * (1.0 + r.m_dRate);
  return v;
}

// The income of a registered row after an edit: the minimum, or the typed income when that
// column was edited and the income is larger.
template <typename Row>
void ApplyMinimumIncome(Row& r, bool incomeTyped) {
  // A zero in any of these counts as not filled in yet, and the income is left alone until the row
  // has all three.
  if (r.m_dRate == 0.0 || r.m_mValue.GetValue() == 0.0 || r.m_nMaturityAge == 0) return;
  // The minimum rests on the value projected to maturity, not on today's value, which is why the
  // owner's age matters. If 200,000 is reached at a maturity age of 70, the minimum is 200,000 /
  // 20 = 10,000.
  const double minimum = RegisteredMinimumIncome(r.GetMaturityValue(AssetOwnerAge(r.m_nOwner)), r.m_nMaturityAge);
  // With a minimum of 10,000, a typed 12,000 stays and a typed 8,000 is raised to 10,000. An edit
  // to another column that leads here sets the income back to the minimum, replacing a larger one
  // typed before.
  if (!incomeTyped || r.m_mIncome.GetValue() < minimum) r.m_mIncome = minimum;
}

}  // namespace

// Uses local time, so the year turns at local midnight. tm_year counts from 1900, hence the
// addition.
int AssetTableCurrentYear() {
  if (g_fixedYear != 0) return g_fixedYear;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

// Fixes the year for later growth calculations; passing 0 goes back to the clock. Rates already
// stored in rows do not change.
void SetAssetTableCurrentYear(int year) { g_fixedYear = year; }

// Gives 0 when no case is loaded. Policy type 0 uses the case's own age and ignores the owner;
// other types look the owner up among the insureds.
int AssetOwnerAge(int owner) {
  if (g_pBridgeInfo == nullptr) return 0;
  const CInternalBridgeInfo& c = *g_pBridgeInfo;
  if (c.m_nPolicyType == 0) return c.m_nAge;
  // An index past the case's insureds (the row holds any byte) reads the main insured.
  const int k = owner >= 0 && owner < c.m_nInsuredCount && owner < CBridgeCaseData::kInsureds ? owner : 0;
  return c.m_Insureds[k].m_nAge;
}

// Below 90 the income is one part in the years left to 90: at 80 a tenth of the value, at 89 all
// of it. From 90 on that divisor would be zero or negative, so the factor for the age is used
// instead.
double RegisteredMinimumIncome(double maturityValue, int maturityAge) {
  if (maturityAge < 90) return maturityValue / (90 - maturityAge);
  return maturityValue * RrifMinimum::Factor(maturityAge);
}

double TP_AP_RegisteredAsset::GetMaturityValue(int age) const { return MaturityValue(*this, age); }
double WN_PE_RegisteredAsset::GetMaturityValue(int age) const { return MaturityValue(*this, age); }

// ---------------------------------------------------------------------------------------
// TP_AP non-registered assets.

void TP_AP_NonRegisteredAssetTableRecord::Serialize(CArchive& ar) {
  // The store and load branches must list the same fields in the same order and pass the same
  // count kind, since nothing in the row data names a field. The computed rate and gain are part
  // of the row in the file.
  if (ar.IsStoring()) {
    StoreRows(ar, kWordCount, [this](CArchive& a, int i) {
      const TP_AP_NonRegisteredAsset& r = m_rows[i];
      a << CString(r.m_szName) << r.m_bExemptionEligible << r.m_nPurchaseYear << r.m_mCost.GetValue()
        << r.m_mMarketValue.GetValue() << r.m_dHistoricalRate << r.m_dProjectedRate << r.m_mTaxableGain.GetValue();
    });
    return;
  }
  LoadRows(ar, kWordCount, [this](CArchive& a, int i) {
    TP_AP_NonRegisteredAsset& r = m_rows[i];
    ReadName(a, r.m_szName);
    a >> r.m_bExemptionEligible >> r.m_nPurchaseYear >> *r.m_mCost.GetAddress() >> *r.m_mMarketValue.GetAddress() >>
        r.m_dHistoricalRate >> r.m_dProjectedRate >> *r.m_mTaxableGain.GetAddress();
  });
}

// The grid redraws every cell after it stores one, the computed ones with them, so the
// tables need not ask it to.
void TP_AP_NonRegisteredAssetTableRecord::SetCellText(int row, int column, CString text, CTableGridView*) {
  // Only rows already counted accept text, so the entry row must have been added to the count
  // before its first cell is stored here.
  if (row < 0 || row >= m_nRowCount) return;
  TP_AP_NonRegisteredAsset& r = m_rows[row];
  switch (column) {
    case 0: CopyName(r.m_szName, text.GetString()); break;
    case 1: r.m_bExemptionEligible = static_cast<BYTE>(Whole(text)); break;
    case 2: r.m_nPurchaseYear = static_cast<short>(Whole(text)); break;
    case 3: r.m_mCost = Decimal(text); break;
    case 4: r.m_mMarketValue = Decimal(text); break;
    case 6: r.m_dProjectedRate = Percent(text); break;
    // The computed columns 5 and 7 end here, so text sent to them changes nothing and starts no
    // recalculation.
    default: return;
  }
  const double cost = r.m_mCost.GetValue();
  const double value = r.m_mMarketValue.GetValue();
  // The historical rate depends on the purchase year, cost and market value alone, so only edits
  // to those three columns renew it, and only once all three are filled in.
  if ((column == 2 || column == 3 || column == 4) && r.m_nPurchaseYear != 0 && cost != 0.0 && value != 0.0) {
    // The growth since purchase needs a positive cost and value and at least one whole year;
    // otherwise the rate stays as it was.
    const int years = AssetTableCurrentYear() - r.m_nPurchaseYear;
    if (years > 0 && cost > 0.0 && value > 0.0) {
      // The compound yearly growth that turns the cost into the value. A cost of 100 and a value
      // of 121 after 2 years give the square root of 1.21 less 1, or 10%.
      const double rate = std::pow(value / cost, 1.0 / static_cast<double>(years)) - 1.0;
      // Dividing by a very small cost can overflow to infinity; the previous rate is then kept.
      if (std::isfinite(rate)) {
        r.m_dHistoricalRate = rate;
        // The historical rate only fills an empty projection, so a projected rate the user typed
        // is kept. A projected rate of 0 counts as empty and is filled at the next edit of the
        // year, cost or value.
        if (r.m_dProjectedRate == 0.0) r.m_dProjectedRate = rate;
      }
    }
  }
  // Comes after the rate step on purpose: the edit that completes the row may have just filled the
  // projected rate, and the gain then appears in the same call.
  if ((column == 2 || column == 3 || column == 4 || column == 6) && r.m_dProjectedRate != 0.0 &&
      r.m_nPurchaseYear != 0 && cost != 0.0 && value != 0.0) {
    // Only the included part of the gain is stored. A cost of 100,000, a value of 150,000 and an
    // inclusion rate of 0.5 give 25,000. A value below the cost gives a negative figure.
    r.m_mTaxableGain = (value - cost) * CapitalGainsInclusion();
  }
}

void TP_AP_NonRegisteredAssetTableRecord::GetCellValue(int row, int column, CGXStyle& style) {
  // The bound on kRows is needed because column 2 writes to the row one past the last used one.
  // When the table is full there is no such row, and the call returns without setting a value.
  if (row == m_nRowCount && row < kRows) {
    // The entry row offers a purchase year, and keeps it for the row it becomes.
    switch (column) {
      case 0: style.SetValue(""); break;
      case 1: style.SetValue(0L); break;
      case 2:
        // Reading this cell changes the table: the offered year is put into the row's storage
        // ahead of time, so it is there even if the user never edits the year.
        m_rows[row].m_nPurchaseYear = kEntryPurchaseYear;
        style.SetValue(static_cast<long>(kEntryPurchaseYear));
        break;
      default: style.SetValue(0.0); break;
    }
    return;
  }
  if (row < 0 || row >= m_nRowCount) return;
  const TP_AP_NonRegisteredAsset& r = m_rows[row];
  switch (column) {
    case 0: style.SetValue(r.m_szName); break;
    case 1: style.SetValue(static_cast<long>(r.m_bExemptionEligible)); break;
    case 2: style.SetValue(static_cast<long>(r.m_nPurchaseYear)); break;
    case 3: style.SetValue(r.m_mCost.GetValue()); break;
    case 4: style.SetValue(r.m_mMarketValue.GetValue()); break;
    // Undoes the division in Percent: a stored 0.05 is shown as 5.
    case 5: style.SetValue(r.m_dHistoricalRate * 100.0); break;
    case 6: style.SetValue(r.m_dProjectedRate * 100.0); break;
    case 7: style.SetValue(r.m_mTaxableGain.GetValue()); break;
    default: break;
  }
}

// The two columns refused are the historical rate and the taxable gain, the ones SetCellText works
// out itself.
BOOL TP_AP_NonRegisteredAssetTableRecord::IsColumnEditable(int column) {
  return column == 5 || column == 7 ? FALSE : TRUE;
}

void TP_AP_NonRegisteredAssetTableRecord::DescribeColumns(std::vector<RecordTableColumn>& columns) {
  using K = RecordTableColumn::Kind;
  // Entries stand in grid column order, so an entry's position is the column number used in
  // SetCellText and GetCellValue. The trailing true is set on the columns IsColumnEditable
  // refuses; keep the two in step.
  columns = {{"m_szName", K::Text},          {"m_bExemptionEligible", K::Whole},
             {"m_nPurchaseYear", K::Whole},  {"m_mCost", K::Number},
             {"m_mMarketValue", K::Number},  {"m_dHistoricalRate", K::Percent, true},
             {"m_dProjectedRate", K::Percent}, {"m_mTaxableGain", K::Number, true}};
}

// ---------------------------------------------------------------------------------------
// TP_AP registered assets.

void TP_AP_RegisteredAssetTableRecord::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // The start value is saved with the row although it cannot be typed. The maturity age is
    // written as a short and the owner as a single byte, and the load below relies on the same
    // widths.
    StoreRows(ar, kWordCount, [this](CArchive& a, int i) {
      const TP_AP_RegisteredAsset& r = m_rows[i];
      a << CString(r.m_szName) << r.m_mValue.GetValue() << r.m_dRate << r.m_mStartValue.GetValue()
        << r.m_mContribution.GetValue() << r.m_nMaturityAge << r.m_mIncome.GetValue() << r.m_dIndexRate
        << r.m_nOwner;
    });
    return;
  }
  LoadRows(ar, kWordCount, [this](CArchive& a, int i) {
    TP_AP_RegisteredAsset& r = m_rows[i];
    ReadName(a, r.m_szName);
    a >> *r.m_mValue.GetAddress() >> r.m_dRate >> *r.m_mStartValue.GetAddress() >> *r.m_mContribution.GetAddress() >>
        r.m_nMaturityAge >> *r.m_mIncome.GetAddress() >> r.m_dIndexRate >> r.m_nOwner;
  });
}

void TP_AP_RegisteredAssetTableRecord::SetCellText(int row, int column, CString text, CTableGridView*) {
  if (row < 0 || row >= m_nRowCount) return;
  TP_AP_RegisteredAsset& r = m_rows[row];
  switch (column) {
    case 0: CopyName(r.m_szName, text.GetString()); break;
    case 1: r.m_mValue = Decimal(text); break;
    case 2: r.m_dRate = Percent(text); break;
    case 4: r.m_mContribution = Decimal(text); break;
    case 5: r.m_nMaturityAge = static_cast<short>(Whole(text)); break;
    case 6: r.m_mIncome = Decimal(text); break;
    case 7: r.m_dIndexRate = Percent(text); break;
    case 8: r.m_nOwner = static_cast<BYTE>(Whole(text)); break;
    default: return;
  }
  // The start value follows the value each time a non-zero one is typed: entering 20,000 sets
  // both. Entering 0 clears the value and leaves the start value as it was.
  if (column == 1 && r.m_mValue.GetValue() != 0.0) {
    r.m_mStartValue = r.m_mValue;
  }
  // The name, the start value and the index rate have no part in the minimum income, so they are
  // left out. The owner column does count, because another owner's age changes the years of growth
  // before maturity.
  if (column != 0 && column != 3 && column != 7 && r.m_dRate != 0.0 && r.m_mValue.GetValue() != 0.0 &&
      r.m_nMaturityAge != 0) {
    // Only an edit of column 6, the income itself, lets a figure above the minimum stand.
    ApplyMinimumIncome(r, column == 6);
  }
}

void TP_AP_RegisteredAssetTableRecord::GetCellValue(int row, int column, CGXStyle& style) {
  // The entry row shows blanks and zeros only and writes nothing to the table, so unlike the
  // non-registered table above it needs no check against the table's capacity. Whole-number
  // columns give a long and the others a double, as in the filled rows.
  if (row == m_nRowCount) {
    if (column == 0) style.SetValue("");
    else if (column == 5 || column == 8) style.SetValue(0L);
    else style.SetValue(0.0);
    return;
  }
  if (row < 0 || row >= m_nRowCount) return;
  const TP_AP_RegisteredAsset& r = m_rows[row];
  switch (column) {
    case 0: style.SetValue(r.m_szName); break;
    case 1: style.SetValue(r.m_mValue.GetValue()); break;
    case 2: style.SetValue(r.m_dRate * 100.0); break;
    case 3: style.SetValue(r.m_mStartValue.GetValue()); break;
    case 4: style.SetValue(r.m_mContribution.GetValue()); break;
    case 5: style.SetValue(static_cast<long>(r.m_nMaturityAge)); break;
    case 6: style.SetValue(r.m_mIncome.GetValue()); break;
    case 7: style.SetValue(r.m_dIndexRate * 100.0); break;
    case 8: style.SetValue(static_cast<long>(r.m_nOwner)); break;
    default: break;
  }
}

// Column 3, the start value, is set from the value column and not typed.
BOOL TP_AP_RegisteredAssetTableRecord::IsColumnEditable(int column) { return column == 3 ? FALSE : TRUE; }

void TP_AP_RegisteredAssetTableRecord::DescribeColumns(std::vector<RecordTableColumn>& columns) {
  using K = RecordTableColumn::Kind;
  columns = {{"m_szName", K::Text},        {"m_mValue", K::Number},         {"m_dRate", K::Percent},
             {"m_mStartValue", K::Number, true}, {"m_mContribution", K::Number}, {"m_nMaturityAge", K::Whole},
             {"m_mIncome", K::Number},     {"m_dIndexRate", K::Percent},    {"m_nOwner", K::Whole}};
}

// ---------------------------------------------------------------------------------------
// WN_PE non-registered assets.

void WN_PE_NonRegisteredAssetTableRecord::Serialize(CArchive& ar) {
  // The file holds the cost before the market value, the reverse of the row.
  if (ar.IsStoring()) {
    // Here the archive order and the grid order differ: the grid has the market value in column 2
    // and the cost in column 3. Swapping the two in only one of the branches would exchange cost
    // and value on every load.
    StoreRows(ar, kWordCount, [this](CArchive& a, int i) {
      const WN_PE_NonRegisteredAsset& r = m_rows[i];
      a << CString(r.m_szName) << r.m_bExemptionEligible << r.m_mCost.GetValue() << r.m_mMarketValue.GetValue()
        << r.m_dProjectedRate << r.m_mGain.GetValue();
    });
    return;
  }
  LoadRows(ar, kWordCount, [this](CArchive& a, int i) {
    WN_PE_NonRegisteredAsset& r = m_rows[i];
    ReadName(a, r.m_szName);
    a >> r.m_bExemptionEligible >> *r.m_mCost.GetAddress() >> *r.m_mMarketValue.GetAddress() >> r.m_dProjectedRate >>
        *r.m_mGain.GetAddress();
  });
}

void WN_PE_NonRegisteredAssetTableRecord::SetCellText(int row, int column, CString text, CTableGridView*) {
  if (row < 0 || row >= m_nRowCount) return;
  WN_PE_NonRegisteredAsset& r = m_rows[row];
  switch (column) {
    case 0: CopyName(r.m_szName, text.GetString()); break;
    case 1: r.m_bExemptionEligible = static_cast<BYTE>(Whole(text)); break;
    // Columns 2 and 3 are the market value and the cost, the other way round from the TP_AP table,
    // where the cost comes first.
    case 2: r.m_mMarketValue = Decimal(text); break;
    case 3: r.m_mCost = Decimal(text); break;
    case 4: r.m_dProjectedRate = Percent(text); break;
    default: return;
  }
  // The gain waits until the rate, cost and value are all filled in. There is no purchase year in
  // this row, so no growth rate is worked out and the projected rate must be typed.
  if ((column == 2 || column == 3 || column == 4) && r.m_dProjectedRate != 0.0 && r.m_mCost.GetValue() != 0.0 &&
      r.m_mMarketValue.GetValue() != 0.0) {
    // The full gain, without the inclusion rate that the TP_AP table applies: a value of 150,000
    // and a cost of 100,000 give 50,000 here.
    r.m_mGain = r.m_mMarketValue - r.m_mCost;
  }
}

void WN_PE_NonRegisteredAssetTableRecord::GetCellValue(int row, int column, CGXStyle& style) {
  if (row == m_nRowCount) {
    if (column == 0) style.SetValue("");
    else if (column == 1) style.SetValue(0L);
    else style.SetValue(0.0);
    return;
  }
  if (row < 0 || row >= m_nRowCount) return;
  const WN_PE_NonRegisteredAsset& r = m_rows[row];
  switch (column) {
    case 0: style.SetValue(r.m_szName); break;
    case 1: style.SetValue(static_cast<long>(r.m_bExemptionEligible)); break;
    case 2: style.SetValue(r.m_mMarketValue.GetValue()); break;
    case 3: style.SetValue(r.m_mCost.GetValue()); break;
    case 4: style.SetValue(r.m_dProjectedRate * 100.0); break;
    case 5: style.SetValue(r.m_mGain.GetValue()); break;
    default: break;
  }
}

// Column 5 is the gain, which SetCellText computes and does not accept as text.
BOOL WN_PE_NonRegisteredAssetTableRecord::IsColumnEditable(int column) { return column == 5 ? FALSE : TRUE; }

void WN_PE_NonRegisteredAssetTableRecord::DescribeColumns(std::vector<RecordTableColumn>& columns) {
  using K = RecordTableColumn::Kind;
  // Lists the market value before the cost, following the grid and not the archive.
  columns = {{"m_szName", K::Text},       {"m_bExemptionEligible", K::Whole}, {"m_mMarketValue", K::Number},
             {"m_mCost", K::Number},      {"m_dProjectedRate", K::Percent},  {"m_mGain", K::Number, true}};
}

// ---------------------------------------------------------------------------------------
// WN_PE registered assets.

void WN_PE_RegisteredAssetTableRecord::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // This row has no start value, and the income comes before the maturity age, the reverse of
    // the TP_AP row, so the two registered layouts cannot be read with each other's code.
    StoreRows(ar, kWordCount, [this](CArchive& a, int i) {
      const WN_PE_RegisteredAsset& r = m_rows[i];
      a << CString(r.m_szName) << r.m_mValue.GetValue() << r.m_dRate << r.m_mContribution.GetValue()
        << r.m_mIncome.GetValue() << r.m_nMaturityAge << r.m_dIndexRate << r.m_nOwner;
    });
    return;
  }
  LoadRows(ar, kWordCount, [this](CArchive& a, int i) {
    WN_PE_RegisteredAsset& r = m_rows[i];
    ReadName(a, r.m_szName);
    a >> *r.m_mValue.GetAddress() >> r.m_dRate >> *r.m_mContribution.GetAddress() >> *r.m_mIncome.GetAddress() >>
        r.m_nMaturityAge >> r.m_dIndexRate >> r.m_nOwner;
  });
}

void WN_PE_RegisteredAssetTableRecord::SetCellText(int row, int column, CString text, CTableGridView*) {
  if (row < 0 || row >= m_nRowCount) return;
  WN_PE_RegisteredAsset& r = m_rows[row];
  switch (column) {
    case 0: CopyName(r.m_szName, text.GetString()); break;
    case 1: r.m_mValue = Decimal(text); break;
    case 2: r.m_dRate = Percent(text); break;
    case 3: r.m_mContribution = Decimal(text); break;
    case 4: r.m_mIncome = Decimal(text); break;
    case 5: r.m_nMaturityAge = static_cast<short>(Whole(text)); break;
    case 6: r.m_dIndexRate = Percent(text); break;
    case 7: r.m_nOwner = static_cast<BYTE>(Whole(text)); break;
    default: return;
  }
  // Column numbers differ from the TP_AP table: the index rate is 6 here and the income 4. The
  // name and index rate do not affect the minimum income; every other column does, the owner in
  // column 7 through the age.
  if (column != 0 && column != 6 && r.m_dRate != 0.0 && r.m_mValue.GetValue() != 0.0 && r.m_nMaturityAge != 0) {
    ApplyMinimumIncome(r, column == 4);
  }
}

void WN_PE_RegisteredAssetTableRecord::GetCellValue(int row, int column, CGXStyle& style) {
  // Columns 5 and 7, the maturity age and the owner, are whole numbers and give a long zero.
  if (row == m_nRowCount) {
    if (column == 0) style.SetValue("");
    else if (column == 5 || column == 7) style.SetValue(0L);
    else style.SetValue(0.0);
    return;
  }
  if (row < 0 || row >= m_nRowCount) return;
  const WN_PE_RegisteredAsset& r = m_rows[row];
  switch (column) {
    case 0: style.SetValue(r.m_szName); break;
    case 1: style.SetValue(r.m_mValue.GetValue()); break;
    case 2: style.SetValue(r.m_dRate * 100.0); break;
    case 3: style.SetValue(r.m_mContribution.GetValue()); break;
    case 4: style.SetValue(r.m_mIncome.GetValue()); break;
    case 5: style.SetValue(static_cast<long>(r.m_nMaturityAge)); break;
    case 6: style.SetValue(r.m_dIndexRate * 100.0); break;
    case 7: style.SetValue(static_cast<long>(r.m_nOwner)); break;
    default: break;
  }
}

void WN_PE_RegisteredAssetTableRecord::DescribeColumns(std::vector<RecordTableColumn>& columns) {
  using K = RecordTableColumn::Kind;
  // No column carries the computed flag, since each one can be typed; the income may still be
  // raised to the minimum after an edit.
  columns = {{"m_szName", K::Text},         {"m_mValue", K::Number},       {"m_dRate", K::Percent},
             {"m_mContribution", K::Number}, {"m_mIncome", K::Number},     {"m_nMaturityAge", K::Whole},
             {"m_dIndexRate", K::Percent},  {"m_nOwner", K::Whole}};
}

// ---------------------------------------------------------------------------------------
// TP_CG assets.

void TP_CG_AssetTableRecord::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // This table passes kByteCount where the other four pass kWordCount. The load must pass the
    // same one, or the rows would be read from the wrong place.
    StoreRows(ar, kByteCount, [this](CArchive& a, int i) {
      const TP_CG_Asset& r = m_rows[i];
      a << CString(r.m_szName) << r.m_bExemptionEligible << r.m_mCost.GetValue() << r.m_mMarketValue.GetValue()
        << r.m_dProjectedRate;
    });
    return;
  }
  LoadRows(ar, kByteCount, [this](CArchive& a, int i) {
    TP_CG_Asset& r = m_rows[i];
    ReadName(a, r.m_szName);
    a >> r.m_bExemptionEligible >> *r.m_mCost.GetAddress() >> *r.m_mMarketValue.GetAddress() >> r.m_dProjectedRate;
  });
}

void TP_CG_AssetTableRecord::SetCellText(int row, int column, CString text, CTableGridView*) {
  // Nothing in this row is derived from other cells, so an edit ends once its own field is stored.
  if (row < 0 || row >= m_nRowCount) return;
  TP_CG_Asset& r = m_rows[row];
  switch (column) {
    case 0: CopyName(r.m_szName, text.GetString()); break;
    case 1: r.m_bExemptionEligible = static_cast<BYTE>(Whole(text)); break;
    case 2: r.m_mCost = Decimal(text); break;
    case 3: r.m_mMarketValue = Decimal(text); break;
    case 4: r.m_dProjectedRate = Percent(text); break;
    default: break;
  }
}

void TP_CG_AssetTableRecord::GetCellValue(int row, int column, CGXStyle& style) {
  if (row == m_nRowCount) {
    if (column == 0) style.SetValue("");
    else if (column == 1) style.SetValue(0L);
    else style.SetValue(0.0);
    return;
  }
  if (row < 0 || row >= m_nRowCount) return;
  const TP_CG_Asset& r = m_rows[row];
  switch (column) {
    case 0: style.SetValue(r.m_szName); break;
    case 1: style.SetValue(static_cast<long>(r.m_bExemptionEligible)); break;
    case 2: style.SetValue(r.m_mCost.GetValue()); break;
    case 3: style.SetValue(r.m_mMarketValue.GetValue()); break;
    // Shown as a percentage, so that text typed back into the cell passes through Percent and
    // returns to the same scale.
    case 4: style.SetValue(r.m_dProjectedRate * 100.0); break;
    default: break;
  }
}

void TP_CG_AssetTableRecord::DescribeColumns(std::vector<RecordTableColumn>& columns) {
  using K = RecordTableColumn::Kind;
  columns = {{"m_szName", K::Text}, {"m_bExemptionEligible", K::Whole}, {"m_mCost", K::Number},
             {"m_mMarketValue", K::Number}, {"m_dProjectedRate", K::Percent}};
}
