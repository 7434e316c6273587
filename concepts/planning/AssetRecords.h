// The records of the asset concepts: the two estate asset plans TP_AP and WN_PE (a table of
// non-registered assets, one of registered plans, then eight fields of their own) and the
// capital-gains projection TP_CG (one table of assets and the exemption). Each is the common
// fields, then its own in the file's order.
#pragma once
#include "concepts/planning/AssetTables.h"
#include "forms/records/CConceptRecord.h"
#include "forms/values/CMoney.h"
#include "platform/WinTypes.h"

// The eight fields both estate plans carry after their tables, in the file's order.
struct AssetPlanFields {
  CMoney m_mExemption;
  BYTE m_bPrintCostTable = 0;
  BYTE m_bPrintAssetTables = 0;
  double m_dLoanRate = 0.0;
  double m_dExtraCostRate = 0.0;
  short m_nSolutionAge = 0;
  short m_nLoanYears = 0;
  double m_dPremiumRate = 0.0;

  void Store(CArchive& ar) const;
  void Load(CArchive& ar);
  void Describe(RecordFieldList& fields);
};

class TP_AP_Record : public CConceptRecord, public AssetPlanFields {
  DECLARE_SERIAL(TP_AP_Record)

 public:
  TP_AP_Record() = default;
  // A load that ends early leaves the record as it was.
  void Serialize(CArchive& ar) override;
  CL_TABLE* GetTable(int index) override;
  void DescribeFields(RecordFieldList& fields) override;
  void DescribeTables(RecordTableList& tables) override;

  TP_AP_NonRegisteredAssetTableRecord m_NonRegisteredAssets;
  TP_AP_RegisteredAssetTableRecord m_RegisteredAssets;
};

class WN_PE_Record : public CConceptRecord, public AssetPlanFields {
  DECLARE_SERIAL(WN_PE_Record)

 public:
  WN_PE_Record() = default;
  void Serialize(CArchive& ar) override;
  CL_TABLE* GetTable(int index) override;
  void DescribeFields(RecordFieldList& fields) override;
  void DescribeTables(RecordTableList& tables) override;

  WN_PE_NonRegisteredAssetTableRecord m_NonRegisteredAssets;
  WN_PE_RegisteredAssetTableRecord m_RegisteredAssets;
};

class TP_CG_Record : public CConceptRecord {
  DECLARE_SERIAL(TP_CG_Record)

 public:
  static constexpr double kMaxExemption = 500000.0;
  TP_CG_Record() = default;
  void Serialize(CArchive& ar) override;
  CL_TABLE* GetTable(int) override { return &m_Assets; }
  void DescribeFields(RecordFieldList& fields) override;
  void DescribeTables(RecordTableList& tables) override;

  CMoney m_mExemption;
  TP_CG_AssetTableRecord m_Assets;
};
