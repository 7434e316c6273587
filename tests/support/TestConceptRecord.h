// The record of the test concept (tests/data/concept): the common fields, then its own in
// form-layout order (deposit frequency, number of deposits, growth, deferral) and its table
// of beneficiaries. Tests
// register it for a concept index whose record class the program does not have yet.
#pragma once
#include <memory>

#include "app/core/ConceptRecords.h"
#include "forms/records/CConceptRecord.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "tests/support/TestConceptTable.h"

class TEST_CONCEPT_Record : public CConceptRecord {
 public:
  void Serialize(CArchive& ar) override {
    CConceptRecord::Serialize(ar);
    if (ar.IsStoring()) {
      if (s_failStoring) throw CFileException(CFileException::diskFull, 28, "disk full");
      ar << m_nFrequency << m_nDeposits << m_dGrowth << m_nDeferral;
    } else {
      ar >> m_nFrequency >> m_nDeposits >> m_dGrowth >> m_nDeferral;
    }
    m_table.Serialize(ar);
  }
  CL_TABLE* GetTable(int index) override { return index == 0 ? &m_table : nullptr; }

  void DescribeFields(RecordFieldList& fields) override {
    CConceptRecord::DescribeFields(fields);
    fields.push_back(RecordField::Of("deposit frequency", &m_nFrequency));
    fields.push_back(RecordField::Of("number of deposits", &m_nDeposits));
    fields.push_back(RecordField::Of("growth", &m_dGrowth));
    fields.push_back(RecordField::Of("deferral", &m_nDeferral));
    fields.push_back(RecordField::Of("beneficiaries", static_cast<CL_TABLE*>(&m_table)));
  }
  void DescribeTables(RecordTableList& tables) override { tables.push_back({"beneficiaries", &m_table, {}}); }

  BYTE m_nFrequency = 0;  // 0 monthly, 1 quarterly, 2 yearly
  LONG m_nDeposits = 0;
  double m_dGrowth = 0.0;
  short m_nDeferral = 0;
  TEST_CONCEPT_BeneficiaryTable m_table;

  // A save that fails half-way, as a full disk makes it.
  static inline bool s_failStoring = false;
};

// Registers the test concept's record (and validation) for a concept index.
inline void RegisterTestConceptRecord(int conceptIndex, HVALIDATEPROC validation = nullptr) {
  ConceptRecordClass c;
  c.create = [] { return std::make_unique<TEST_CONCEPT_Record>(); };
  c.validation = validation;
  c.ownFields = [](CConceptRecord& r) -> std::vector<UI_VALUEREF> {
    auto& t = static_cast<TEST_CONCEPT_Record&>(r);
    return {&t.m_nFrequency, &t.m_nDeposits, &t.m_dGrowth, &t.m_nDeferral};
  };
  RegisterConceptRecord(conceptIndex, std::move(c));
}
