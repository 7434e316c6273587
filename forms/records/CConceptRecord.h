// The base of every concept record: the twelve input fields every concept form shows first.
// Field i of a form layout is bound to common field i here, so the members keep this order.
#pragma once
#include "forms/values/CMoney.h"
#include "forms/records/RecordFields.h"
#include "forms/records/UI_DATARECORD.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CL_TABLE;

class CConceptRecord : public UI_DATARECORD {
  DECLARE_SERIAL(CConceptRecord)

 public:
  CConceptRecord() = default;
  ~CConceptRecord() override = default;

  // Writes or reads the common fields in the file's order (which differs from the memory
  // order). A load that finds an age above 99, a last age above 100 or a flag byte other
  // than 0 or 1 throws CRecordFormatException and leaves the record as it was; a good load
  // copies the client fields into the global case data.
  void Serialize(CArchive& ar) override;
  // The record's input table i; concept records with tables override it.
  virtual CL_TABLE* GetTable(int index);
  // Appends the record's input fields by name: the common fields under their member names,
  // then a concept's own fields, which a concept record appends after calling the base.
  virtual void DescribeFields(RecordFieldList& fields);
  // Appends the record's input tables by name; the base has none.
  virtual void DescribeTables(RecordTableList& tables);

  static constexpr WORD kMaxAge = 99;
  static constexpr WORD kMaxLastAge = 100;

  CString m_strProductName;
  CString m_strClientName;
  BYTE m_nGender = 0;  // 0 female, 1 male
  WORD m_nAge = 0;     // 0..99
  BYTE m_nClass = 0;   // 0 non-smoker, 1 smoker
  CString m_strAgentName;
  CMoney m_mAmount;
  double m_dTaxRate = 0.0;  // a fraction
  WORD m_nLastAge = kMaxLastAge;
  BYTE m_bPrintAllYears = 0;
  BYTE m_bPrintIntroduction = 0;
  BYTE m_nOutputLanguage = 0;  // 0 English, 1 French
};
