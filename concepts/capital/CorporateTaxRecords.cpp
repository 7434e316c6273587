/*
 * Loads, saves, edits and describes the records of two concepts that each carry a yearly tax
 * table, and works out life-annuity values for one of those tables. The CI_IA table reads its
 * death rates when it is constructed, and its recalculation combines them with the age and sex of
 * the record that owns it. Both records stream the common fields, then the table, then their own
 * fields, so a load has to read in that order. If a load fails after the common fields, the table
 * is put back and the exception passed on.
 */
#include "concepts/capital/CorporateTaxRecords.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "forms/records/CGXStyle.h"
#include "forms/records/CRecordFormatException.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/MessageBox.h"

IMPLEMENT_SERIAL(CI_IA_TaxTableRecord, CL_TABLE, 4)
IMPLEMENT_SERIAL(CI_IA_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(CI_LC_TaxTableRecord, CL_TABLE, 4)
IMPLEMENT_SERIAL(CI_LC_Record, CConceptRecord, 4)

namespace {
void RequireFlag(BYTE value, const char* field) {
  if (value > 1)
    throw CRecordFormatException(std::string("The concept file holds ") + std::to_string(value) + " for " + field +
                                 "; only 0 or 1 is allowed.");
}

// Builds the 64 bits from the highest byte, p[7], down to p[0], so the result does not depend on
// the byte order of the machine. The copy through memcpy avoids reading an integer through a
// double pointer.
double LittleEndianDouble(const BYTE* p) {
  unsigned long long bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | p[i];
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The youngest age whose annuity the recursion values, and the oldest it starts from.
constexpr int kOldestAge = 110;
}  // namespace

// ---------------------------------------------------------------------------------------
// The commutation factors.

double CommutationFactors::DeathRate(int age, int sex) const {
  // Age 6 gives row 0 and age 40 row 34; age 3 is held at row 0 and age 120 at row 105. A sex
  // other than 1 reads the female column.
  const int k = std::clamp(age - kFirstAge, 0, kAges - 1);
  return q[static_cast<std::size_t>(k)][sex == 1 ? 0 : 1];
}

BOOL CommutationFactors::LoadBytes(const BYTE* bytes, long long length) {
  // The length must be 106 * 16 = 1696 bytes. A refusal changes neither the rates nor the loaded
  // flag, which is why Load clears both before it starts.
  if (bytes == nullptr || length != static_cast<long long>(kAges) * kRecordBytes) return FALSE;
  for (int k = 0; k < kAges; ++k) {
    q[static_cast<std::size_t>(k)][0] = LittleEndianDouble(bytes + k * kRecordBytes);
    q[static_cast<std::size_t>(k)][1] = LittleEndianDouble(bytes + k * kRecordBytes + 8);
  }
  loaded = TRUE;
  return TRUE;
}

BOOL CommutationFactors::Load() {
  q = {};
  loaded = FALSE;
  CFileSpec spec = AppDirectories::ProgramSpec();
  spec.SetParts(0, nullptr, "COMMUTE", "DBL", TRUE);
  const char* path = spec.GetFullPath();
  if (path == nullptr) return FALSE;
  try {
    CFile file(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone);
    const long long length = file.GetLength();
    if (length != static_cast<long long>(kAges) * kRecordBytes) return FALSE;
    std::vector<BYTE> bytes(static_cast<std::size_t>(length));
    if (file.Read(bytes.data(), static_cast<UINT>(length)) != static_cast<UINT>(length)) return FALSE;
    return LoadBytes(bytes.data(), length);
  } catch (const CException&) {
    // A file that cannot be opened or read ends as FALSE here, so the constructor can show its
    // message and the program goes on.
    return FALSE;
  }
}

// ---------------------------------------------------------------------------------------
// CI_IA's tax table.

CI_IA_TaxTableRecord::CI_IA_TaxTableRecord() {
  // Without the factors the program goes on: only the calculated column needs them, and a
  // calculation that would use them refuses to run (the view says so again then).
  if (!m_factors.Load()) AfxMessageBox(kCommuteMissingMessage, MB_OK);
}

void CI_IA_TaxTableRecord::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    StoreRows(ar, kByteCount, [this](CArchive& a, int i) { a << m_rows[static_cast<std::size_t>(i)].first << m_rows[static_cast<std::size_t>(i)].second; });
    return;
  }
  LoadRows(ar, kByteCount, [this](CArchive& a, int i) {
    Row& r = m_rows[static_cast<std::size_t>(i)];
    a >> r.first >> r.second;
  });
}

void CI_IA_TaxTableRecord::SetCellText(int row, int column, CString text, CTableGridView*) {
  if (row < 0 || row >= m_nRowCount) return;
  Row& r = m_rows[static_cast<std::size_t>(row)];
  if (column == 0) r.first = std::atof(text);
  else if (column == 1) r.second = std::atof(text);
}

void CI_IA_TaxTableRecord::GetCellValue(int row, int column, CGXStyle& style) {
  if (row < 0 || row >= m_nRowCount) {
    style.SetValue(0.0);
    return;
  }
  const Row& r = m_rows[static_cast<std::size_t>(row)];
  if (column == 0) style.SetValue(r.first);
  else if (column == 1) style.SetValue(r.second);
}

BOOL CI_IA_TaxTableRecord::IsColumnEditable(int column) {
  if (column == 0) return TRUE;
  // Column 1 is closed to typing while the owner calculates it, since the next recalculation would
  // overwrite the entry. A table without an owner stays editable.
  return m_pOwner == nullptr || !m_pOwner->m_bCalculateTable ? TRUE : FALSE;
}

BOOL CI_IA_TaxTableRecord::Recalculate() {
  if (m_pOwner == nullptr) return FALSE;
  return RecalculateWith(m_pOwner->m_mYearlyPayment.GetValue(), m_pOwner->m_dValuationRate,
                         m_pOwner->m_bCalculateTable);
}

// Works backwards from age 110 towards the owner's age, so each value builds on the one a year
// older. Age and sex come from the owner even when the payment and the rate are passed in.
BOOL CI_IA_TaxTableRecord::RecalculateWith(double payment, double valuationRate, BOOL calculate) {
  if (m_nRowCount <= 1 || m_pOwner == nullptr || !calculate) return FALSE;
  // Values from rates of 0 would pass for annuity values: the column keeps what it had.
  if (!m_factors.loaded) return FALSE;
  ++m_nRecalculations;
  const int a = m_pOwner->m_nAge;
  const int s = m_pOwner->m_nGender;
  const int n = m_nRowCount;
  double S = 0.0;
  int j = n - 1;
  for (int x = kOldestAge; j >= 0 && x >= a; --x) {
    // S is the value at age x of a payment made now and yearly while the person lives: next year's
    // value, weighted by survival and discounted one year, plus today's payment. S starts at 0, so
    // age 110 is worth one payment. With a payment of 1000, a death rate of 0.1 and a rate of
    // 0.05, a next value of 1000 gives 0.9 * 1000 / 1.05 + 1000 = 1857.14.
    S = (1.0 - m_factors.DeathRate(x, s)) * S / (1.0 + valuationRate) + payment;
    // Ages above a + n only feed the recursion. For age 60 and 20 rows, age 80 fills row 19 and
    // age 61 fills row 0.
    if (x <= a + n) {
      m_rows[static_cast<std::size_t>(j)].second = S;
      --j;
    }
  }
  return TRUE;
}

void CI_IA_TaxTableRecord::Put(int i, double first, double second) {
  if (i < 0 || i >= kRows) return;
  m_rows[static_cast<std::size_t>(i)] = {first, second};
  // Putting a row past the end extends the table: row 4 in an empty table makes the count 5. The
  // index is below 100, so the count fits a BYTE.
  if (i >= m_nRowCount) m_nRowCount = static_cast<BYTE>(i + 1);
}

// ---------------------------------------------------------------------------------------
// CI_IA's record.

CI_IA_Record::CI_IA_Record() { m_table.m_pOwner = this; }

void CI_IA_Record::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CConceptRecord::Serialize(ar);
    m_table.Serialize(ar);
    ar << m_dAnnuityRate << m_mYearlyPayment.GetValue() << m_dCorporateTaxRate << m_dCapitalRate << m_bCalculateTable
       << m_dValuationRate << m_mInsurancePremium.GetValue() << m_dInterestWeight << m_dDividendWeight
       << m_dCapitalGainsWeight;
    return;
  }
  CConceptRecord::Serialize(ar);
  // The table is read straight into place, so its state is kept for the catch block; the record's
  // own fields wait in locals until the flag has passed.
  const CL_TABLE::State before = m_table.SaveState();
  try {
    m_table.Serialize(ar);
    double annuity = 0, payment = 0, corporate = 0, capital = 0, valuation = 0, premium = 0, wi = 0, wd = 0, wc = 0;
    BYTE calculate = 0;
    ar >> annuity >> payment >> corporate >> capital >> calculate >> valuation >> premium >> wi >> wd >> wc;
    RequireFlag(calculate, "the calculate-table-values choice");
    m_dAnnuityRate = annuity;
    m_mYearlyPayment.SetValue(payment);
    m_dCorporateTaxRate = corporate;
    m_dCapitalRate = capital;
    m_bCalculateTable = calculate;
    m_dValuationRate = valuation;
    m_mInsurancePremium.SetValue(premium);
    m_dInterestWeight = wi;
    m_dDividendWeight = wd;
    m_dCapitalGainsWeight = wc;
  } catch (...) {
    m_table.RestoreState(before);
    throw;
  }
  // The owner link is not in the stream, and Recalculate does nothing without it.
  m_table.m_pOwner = this;
}

void CI_IA_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("annuity rate", &m_dAnnuityRate));
  fields.push_back(RecordField::Of("yearly payment", &m_mYearlyPayment));
  fields.push_back(RecordField::Of("corporate tax rate", &m_dCorporateTaxRate));
  fields.push_back(RecordField::Of("capital rate", &m_dCapitalRate));
  fields.push_back(RecordField::Of("calculate table values", &m_bCalculateTable));
  fields.push_back(RecordField::Of("valuation rate", &m_dValuationRate));
  fields.push_back(RecordField::Of("insurance premium", &m_mInsurancePremium));
  fields.push_back(RecordField::Of("interest weight", &m_dInterestWeight));
  fields.push_back(RecordField::Of("dividend weight", &m_dDividendWeight));
  fields.push_back(RecordField::Of("capital-gains weight", &m_dCapitalGainsWeight));
  fields.push_back(RecordField::Of("tax table", static_cast<CL_TABLE*>(&m_table)));
}

// ---------------------------------------------------------------------------------------
// CI_LC.

void CI_LC_TaxTableRecord::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    StoreRows(ar, kByteCount, [this](CArchive& a, int i) { a << m_rows[static_cast<std::size_t>(i)]; });
    return;
  }
  LoadRows(ar, kByteCount, [this](CArchive& a, int i) { a >> m_rows[static_cast<std::size_t>(i)]; });
}

// The table has one column, so the column argument is ignored here and in GetCellValue.
void CI_LC_TaxTableRecord::SetCellText(int row, int, CString text, CTableGridView*) {
  if (row < 0 || row >= m_nRowCount) return;
  m_rows[static_cast<std::size_t>(row)] = std::atof(text);
}

void CI_LC_TaxTableRecord::GetCellValue(int row, int, CGXStyle& style) {
  style.SetValue(row >= 0 && row < m_nRowCount ? m_rows[static_cast<std::size_t>(row)] : 0.0);
}

void CI_LC_TaxTableRecord::Put(int i, double value) {
  if (i < 0 || i >= kRows) return;
  m_rows[static_cast<std::size_t>(i)] = value;
  if (i >= m_nRowCount) m_nRowCount = static_cast<BYTE>(i + 1);
}

void CI_LC_Record::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CConceptRecord::Serialize(ar);
    m_table.Serialize(ar);
    ar << m_mYearlyAmount.GetValue() << m_dInterestRate << m_dCorporateTaxRate;
    return;
  }
  CConceptRecord::Serialize(ar);
  // There is no flag to check here, but a read that throws in the last fields still has to undo
  // the table already loaded.
  const CL_TABLE::State before = m_table.SaveState();
  try {
    m_table.Serialize(ar);
    double amount = 0, interest = 0, corporate = 0;
    ar >> amount >> interest >> corporate;
    m_mYearlyAmount.SetValue(amount);
    m_dInterestRate = interest;
    m_dCorporateTaxRate = corporate;
  } catch (...) {
    m_table.RestoreState(before);
    throw;
  }
}

void CI_LC_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("yearly amount", &m_mYearlyAmount));
  fields.push_back(RecordField::Of("interest rate", &m_dInterestRate));
  fields.push_back(RecordField::Of("corporate tax rate", &m_dCorporateTaxRate));
  fields.push_back(RecordField::Of("tax table", static_cast<CL_TABLE*>(&m_table)));
}
