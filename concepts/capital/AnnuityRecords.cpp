/*
 * Stores, loads and describes the three annuity comparison records and the beneficiary table that
 * CG_IA owns. Each record writes its common fields first and its own last, with CG_IA's table
 * between them, and reads them back in the same order. A load goes through local variables and
 * RequireFlag before the own fields are assigned, so a failed read or a refused flag changes none
 * of them. The stream holds values without names, so the two branches of a Serialize must be
 * changed together.
 */
#include "concepts/capital/AnnuityRecords.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "forms/records/CGXStyle.h"
#include "forms/records/CRecordFormatException.h"
#include "platform/CArchive.h"

// The 4 is MFC's schema number, the layout version of a stored object; a change to what a
// Serialize writes is what calls for a new one.
IMPLEMENT_SERIAL(CG_CA_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(EP_IA_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(CG_IA_BeneficiaryTableRecord, CL_TABLE, 4)
IMPLEMENT_SERIAL(CG_IA_Record, CConceptRecord, 4)

namespace {
// BYTE is unsigned, so this one comparison lets just 0 and 1 through; a 2 throws with "holds 2 for
// the monthly payments choice" in the message.
void RequireFlag(BYTE value, const char* field) {
  if (value > 1)
    throw CRecordFormatException(std::string("The concept file holds ") + std::to_string(value) + " for " + field +
                                 "; only 0 or 1 is allowed.");
}
}  // namespace

// ---------------------------------------------------------------------------------------

void CG_CA_Record::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CConceptRecord::Serialize(ar);
    ar << m_bMonthly << m_mCapital.GetValue() << m_mAnnuityPayment.GetValue() << m_mTaxablePart.GetValue()
       << m_dComparisonRate << m_strDescription;
    return;
  }
  CConceptRecord::Serialize(ar);
  BYTE monthly = 0;
  double capital = 0.0, payment = 0.0, taxable = 0.0, rate = 0.0;
  CString description;
  ar >> monthly >> capital >> payment >> taxable >> rate >> description;
  // The check stands between the last read and the first assignment; below the assignments, a
  // refused file would leave its flag in the record.
  RequireFlag(monthly, "the monthly payments choice");
  m_bMonthly = monthly;
  m_mCapital.SetValue(capital);
  m_mAnnuityPayment.SetValue(payment);
  m_mTaxablePart.SetValue(taxable);
  m_dComparisonRate = rate;
  m_strDescription = description;
}

void CG_CA_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("monthly", &m_bMonthly));
  fields.push_back(RecordField::Of("capital", &m_mCapital));
  fields.push_back(RecordField::Of("annuity payment", &m_mAnnuityPayment));
  fields.push_back(RecordField::Of("taxable part", &m_mTaxablePart));
  fields.push_back(RecordField::Of("comparison rate", &m_dComparisonRate));
  fields.push_back(RecordField::Of("description text", &m_strDescription));
}

void EP_IA_Record::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CConceptRecord::Serialize(ar);
    ar << m_bMonthly << m_mCapital.GetValue() << m_mAnnuityPayment.GetValue() << m_mTaxablePart.GetValue()
       << m_mInsurancePremium.GetValue() << m_dComparisonRate;
    return;
  }
  CConceptRecord::Serialize(ar);
  BYTE monthly = 0;
  double capital = 0.0, payment = 0.0, taxable = 0.0, premium = 0.0, rate = 0.0;
  // The premium comes before the rate, as in the storing branch. Both are doubles, so a swap would
  // load a premium as a rate without any error.
  ar >> monthly >> capital >> payment >> taxable >> premium >> rate;
  RequireFlag(monthly, "the monthly payments choice");
  m_bMonthly = monthly;
  m_mCapital.SetValue(capital);
  m_mAnnuityPayment.SetValue(payment);
  m_mTaxablePart.SetValue(taxable);
  m_mInsurancePremium.SetValue(premium);
  m_dComparisonRate = rate;
}

void EP_IA_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("monthly", &m_bMonthly));
  fields.push_back(RecordField::Of("capital", &m_mCapital));
  fields.push_back(RecordField::Of("annuity payment", &m_mAnnuityPayment));
  fields.push_back(RecordField::Of("taxable part", &m_mTaxablePart));
  fields.push_back(RecordField::Of("insurance premium", &m_mInsurancePremium));
  fields.push_back(RecordField::Of("comparison rate", &m_dComparisonRate));
}

// ---------------------------------------------------------------------------------------
// The beneficiary table.

void CG_IA_BeneficiaryTableRecord::SetName(Row& row, const char* name) {
  // Clearing all 21 bytes and copying at most 20 keeps the last one 0, which strncpy alone does
  // not promise: a 25-character name keeps its first 20 and stays terminated. A null name leaves
  // the field empty. The name must not point into this row, as the row is cleared first.
  std::memset(row.name, 0, sizeof row.name);
  if (name != nullptr) std::strncpy(row.name, name, kNameLength);
}

void* CG_IA_BeneficiaryTableRecord::GetRowPtr(int row) {
  // Bounded by the five rows of storage and not by m_nRowCount, so a row past the count still has
  // an address; -1 or 5 gives null.
  return row >= 0 && row < kRows ? &m_rows[row] : nullptr;
}

BOOL CG_IA_BeneficiaryTableRecord::AddRow() {
  if (!CL_TABLE::AddRow()) return FALSE;
  // The index relies on the base having counted the new row already: with two rows before,
  // m_nRowCount is now 3 and m_rows[2] is reset.
  m_rows[m_nRowCount - 1] = Row{};
  return TRUE;
}

void CG_IA_BeneficiaryTableRecord::SetCellText(int row, int column, CString text, CTableGridView*) {
  if (row < 0 || row >= m_nRowCount) return;
  Row& r = m_rows[row];
  switch (column) {
    case kName: SetName(r, text.GetString()); break;
    // atof turns text that does not begin with a number into 0, and expects a decimal point
    // because main sets LC_NUMERIC to "C".
    case kAmount: r.amount.SetValue(std::atof(text.GetString())); break;
    case kPayment: r.payment.SetValue(std::atof(text.GetString())); break;
    case kCharity: r.charity = static_cast<BYTE>(std::atoi(text.GetString())); break;
    default: break;
  }
}

void CG_IA_BeneficiaryTableRecord::GetCellValue(int row, int column, CGXStyle& style) {
  // The entry row after the last shows an empty name, two zero amounts and 0.
  const bool entry = row < 0 || row >= m_nRowCount;
  // The last 0 is spelled out because a default Row has charity 1; the row AddRow makes starts at
  // 1 where the entry row shows 0.
  const Row empty{"", CMoney(), CMoney(), 0};
  const Row& r = entry ? empty : m_rows[row];
  switch (column) {
    case kName: style.SetValue(r.name); break;
    case kAmount: style.SetValue(r.amount.GetValue()); break;
    case kPayment: style.SetValue(r.payment.GetValue()); break;
    case kCharity: style.SetValue(static_cast<long>(r.charity)); break;
    default: break;
  }
}

void CG_IA_BeneficiaryTableRecord::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    StoreRows(ar, kByteCount, [this](CArchive& a, int i) {
      const Row& r = m_rows[i];
      a << CString(r.name) << r.amount.GetValue() << r.payment.GetValue() << r.charity;
    });
    return;
  }
  LoadRows(ar, kByteCount, [this](CArchive& a, int i) {
    CString name;
    double amount = 0.0, payment = 0.0;
    BYTE charity = 0;
    a >> name >> amount >> payment >> charity;
    // Row i is written only after its four values are in and the flag has passed.
    RequireFlag(charity, "a beneficiary's charity choice");
    Row& r = m_rows[i];
    SetName(r, name.GetString());
    r.amount.SetValue(amount);
    r.payment.SetValue(payment);
    r.charity = charity;
  });
}

// ---------------------------------------------------------------------------------------

void CG_IA_Record::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CConceptRecord::Serialize(ar);
    m_table.Serialize(ar);
    ar << m_bMonthly << m_mCapital.GetValue() << m_mAnnuityPayment.GetValue() << m_mTaxablePart.GetValue()
       << m_dComparisonRate;
    return;
  }
  CConceptRecord::Serialize(ar);
  // The table goes back as it was when the own fields after it are refused or missing.
  const CL_TABLE::State before = m_table.SaveState();
  try {
    m_table.Serialize(ar);
    BYTE monthly = 0;
    double capital = 0.0, payment = 0.0, taxable = 0.0, rate = 0.0;
    ar >> monthly >> capital >> payment >> taxable >> rate;
    RequireFlag(monthly, "the monthly payments choice");
    m_bMonthly = monthly;
    m_mCapital.SetValue(capital);
    m_mAnnuityPayment.SetValue(payment);
    m_mTaxablePart.SetValue(taxable);
    m_dComparisonRate = rate;
  } catch (...) {
    // Covers a throw from the table's own load as well as from the fields after it; the rethrow
    // tells the caller that the load failed.
    m_table.RestoreState(before);
    throw;
  }
}

void CG_IA_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("monthly", &m_bMonthly));
  fields.push_back(RecordField::Of("capital", &m_mCapital));
  fields.push_back(RecordField::Of("annuity payment", &m_mAnnuityPayment));
  fields.push_back(RecordField::Of("taxable part", &m_mTaxablePart));
  fields.push_back(RecordField::Of("comparison rate", &m_dComparisonRate));
}

// Its rows are given as lists of cells in column order.
void CG_IA_Record::DescribeTables(RecordTableList& tables) { tables.push_back({"beneficiaries", &m_table, {}}); }
