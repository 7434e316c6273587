/*
 * Saves, loads and describes the three asset records. Each record hands the archive to the common
 * base first, then to its tables, then to its own fields, and loading follows the same order. The
 * two estate plans share one template for this and one struct for their eight fields, so the file
 * layout is the same in both except inside the tables. A load saves table state before reading,
 * and on any exception restores it and throws again.
 */
#include "concepts/planning/AssetRecords.h"

#include "platform/CArchive.h"

IMPLEMENT_SERIAL(TP_AP_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(WN_PE_Record, CConceptRecord, 4)
IMPLEMENT_SERIAL(TP_CG_Record, CConceptRecord, 4)

namespace {

// Reads the tables and the fields after them so that a file ending anywhere leaves the
// tables as they were: each table's own load puts its rows back, and the tables read
// earlier are restored here.
template <typename Record>
void LoadPlan(Record& r, CArchive& ar) {
  // Both states are taken before anything is read, because a failure in the second table or in the
  // fields comes after the first table has already been replaced.
  const CL_TABLE::State nonRegistered = r.m_NonRegisteredAssets.SaveState();
  const CL_TABLE::State registered = r.m_RegisteredAssets.SaveState();
  try {
    r.m_NonRegisteredAssets.Serialize(ar);
    r.m_RegisteredAssets.Serialize(ar);
    // The fields are read into a local, so an exception halfway through them leaves the record's
    // own eight untouched.
    AssetPlanFields own;
    own.Load(ar);
    // The cast limits the assignment to the eight shared fields; the tables just loaded and the
    // common part are not involved.
    static_cast<AssetPlanFields&>(r) = own;
  } catch (...) {
    r.m_NonRegisteredAssets.RestoreState(nonRegistered);
    r.m_RegisteredAssets.RestoreState(registered);
    throw;
  }
}

template <typename Record>
void SerializePlan(Record& r, CArchive& ar) {
  // The qualified name calls the base version directly. A plain r.Serialize(ar) would come back to
  // this template through the override and never end.
  r.CConceptRecord::Serialize(ar);  // the common part is checked and taken first
  if (ar.IsStoring()) {
    r.m_NonRegisteredAssets.Serialize(ar);
    r.m_RegisteredAssets.Serialize(ar);
    r.Store(ar);
    return;
  }
  LoadPlan(r, ar);
}

}  // namespace

// The order and the width of each field are the file format: the flags are BYTE and the ages and
// years short. Changing a member's type or place here must be matched in Load, and changes which
// files can be read.
void AssetPlanFields::Store(CArchive& ar) const {
  ar << m_mExemption.GetValue() << m_bPrintCostTable << m_bPrintAssetTables << m_dLoanRate << m_dExtraCostRate
     << m_nSolutionAge << m_nLoanYears << m_dPremiumRate;
}

void AssetPlanFields::Load(CArchive& ar) {
  ar >> *m_mExemption.GetAddress() >> m_bPrintCostTable >> m_bPrintAssetTables >> m_dLoanRate >> m_dExtraCostRate >>
      m_nSolutionAge >> m_nLoanYears >> m_dPremiumRate;
}

void AssetPlanFields::Describe(RecordFieldList& fields) {
  fields.push_back(RecordField::Of("m_mExemption", &m_mExemption));
  fields.push_back(RecordField::Of("m_bPrintCostTable", &m_bPrintCostTable));
  fields.push_back(RecordField::Of("m_bPrintAssetTables", &m_bPrintAssetTables));
  fields.push_back(RecordField::Of("m_dLoanRate", &m_dLoanRate));
  fields.push_back(RecordField::Of("m_dExtraCostRate", &m_dExtraCostRate));
  fields.push_back(RecordField::Of("m_nSolutionAge", &m_nSolutionAge));
  fields.push_back(RecordField::Of("m_nLoanYears", &m_nLoanYears));
  fields.push_back(RecordField::Of("m_dPremiumRate", &m_dPremiumRate));
}

void TP_AP_Record::Serialize(CArchive& ar) { SerializePlan(*this, ar); }
// Index 0 is the non-registered table and any other index gives the registered one, the order in
// which DescribeTables lists them. The cast gives both branches of the conditional a common
// pointer type.
CL_TABLE* TP_AP_Record::GetTable(int index) {
  return index == 0 ? static_cast<CL_TABLE*>(&m_NonRegisteredAssets) : &m_RegisteredAssets;
}
void TP_AP_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  Describe(fields);
}
void TP_AP_Record::DescribeTables(RecordTableList& tables) {
  RecordTable nonRegistered{"m_NonRegisteredAssets", &m_NonRegisteredAssets, {}};
  TP_AP_NonRegisteredAssetTableRecord::DescribeColumns(nonRegistered.columns);
  RecordTable registered{"m_RegisteredAssets", &m_RegisteredAssets, {}};
  TP_AP_RegisteredAssetTableRecord::DescribeColumns(registered.columns);
  tables.push_back(std::move(nonRegistered));
  tables.push_back(std::move(registered));
}

void WN_PE_Record::Serialize(CArchive& ar) { SerializePlan(*this, ar); }
CL_TABLE* WN_PE_Record::GetTable(int index) {
  return index == 0 ? static_cast<CL_TABLE*>(&m_NonRegisteredAssets) : &m_RegisteredAssets;
}
void WN_PE_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  Describe(fields);
}
void WN_PE_Record::DescribeTables(RecordTableList& tables) {
  RecordTable nonRegistered{"m_NonRegisteredAssets", &m_NonRegisteredAssets, {}};
  WN_PE_NonRegisteredAssetTableRecord::DescribeColumns(nonRegistered.columns);
  RecordTable registered{"m_RegisteredAssets", &m_RegisteredAssets, {}};
  WN_PE_RegisteredAssetTableRecord::DescribeColumns(registered.columns);
  tables.push_back(std::move(nonRegistered));
  tables.push_back(std::move(registered));
}

void TP_CG_Record::Serialize(CArchive& ar) {
  CConceptRecord::Serialize(ar);
  if (ar.IsStoring()) {
    m_Assets.Serialize(ar);
    ar << m_mExemption.GetValue();
    return;
  }
  const CL_TABLE::State before = m_Assets.SaveState();
  try {
    m_Assets.Serialize(ar);
    // The exemption is the last thing read and goes through a local, so on a failure only the
    // table needs putting back.
    double exemption = 0.0;
    ar >> exemption;
    m_mExemption.SetValue(exemption);
  } catch (...) {
    m_Assets.RestoreState(before);
    throw;
  }
}

void TP_CG_Record::DescribeFields(RecordFieldList& fields) {
  CConceptRecord::DescribeFields(fields);
  fields.push_back(RecordField::Of("m_mExemption", &m_mExemption));
}

void TP_CG_Record::DescribeTables(RecordTableList& tables) {
  RecordTable assets{"m_Assets", &m_Assets, {}};
  TP_CG_AssetTableRecord::DescribeColumns(assets.columns);
  tables.push_back(std::move(assets));
}
