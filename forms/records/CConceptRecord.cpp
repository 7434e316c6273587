#include "forms/records/CConceptRecord.h"

#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "forms/records/CRecordFormatException.h"
#include "platform/CArchive.h"

IMPLEMENT_SERIAL(CConceptRecord, UI_DATARECORD, 4)

namespace {

void RequireFlag(BYTE value, const char* field) {
  if (value > 1)
    throw CRecordFormatException(std::string("The concept file holds ") + std::to_string(value) +
                                 " for " + field + "; only 0 or 1 is allowed.");
}

void RequireAtMost(WORD value, WORD most, const char* field) {
  if (value > most)
    throw CRecordFormatException(std::string("The concept file holds the ") + field + " " +
                                 std::to_string(value) + "; it must lie between 0 and " +
                                 std::to_string(most) + ".");
}

}  // namespace

void CConceptRecord::Serialize(CArchive& ar) {
  UI_DATARECORD::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_strProductName << m_strClientName << m_strAgentName << m_nGender << m_nAge << m_nClass
       << m_mAmount.GetValue() << m_dTaxRate << m_nLastAge << m_bPrintAllYears
       << m_bPrintIntroduction << m_nOutputLanguage;
    return;
  }

  // Everything is read and checked before the record changes, so a refused file leaves the
  // record (and the case data) as they were.
  CString productName, clientName, agentName;
  BYTE gender = 0, insuredClass = 0, printAllYears = 0, printIntroduction = 0, outputLanguage = 0;
  WORD age = 0, lastAge = 0;
  double amount = 0.0, taxRate = 0.0;
  ar >> productName >> clientName >> agentName >> gender >> age >> insuredClass >> amount >>
      taxRate >> lastAge >> printAllYears >> printIntroduction >> outputLanguage;
  RequireFlag(gender, "the sex");
  RequireAtMost(age, kMaxAge, "age");
  RequireFlag(insuredClass, "the smoker class");
  RequireAtMost(lastAge, kMaxLastAge, "last age");
  RequireFlag(printAllYears, "the print-all-years choice");
  RequireFlag(printIntroduction, "the introduction choice");
  RequireFlag(outputLanguage, "the output language");

  m_strProductName = std::move(productName);
  m_strClientName = std::move(clientName);
  m_strAgentName = std::move(agentName);
  m_nGender = gender;
  m_nAge = age;
  m_nClass = insuredClass;
  m_mAmount.SetValue(amount);
  m_dTaxRate = taxRate;
  m_nLastAge = lastAge;
  m_bPrintAllYears = printAllYears;
  m_bPrintIntroduction = printIntroduction;
  m_nOutputLanguage = outputLanguage;

  // The case data always matches the last loaded document.
  if (g_pBridgeInfo != nullptr) {
    g_pBridgeInfo->m_strProductName = m_strProductName.GetString();
    g_pBridgeInfo->m_strClientName = m_strClientName.GetString();
    g_pBridgeInfo->m_strAgentName = m_strAgentName.GetString();
    g_pBridgeInfo->m_nGender = m_nGender;
    g_pBridgeInfo->m_nAge = static_cast<BYTE>(m_nAge);  // 0..99 after the check above
    g_pBridgeInfo->m_nClass = m_nClass;
    g_pBridgeInfo->m_dFaceAmount = m_mAmount.GetValue();
    g_pBridgeInfo->m_dTaxRate = m_dTaxRate;
  }
}

CL_TABLE* CConceptRecord::GetTable(int) { return nullptr; }
void CConceptRecord::DescribeTables(RecordTableList&) {}

void CConceptRecord::DescribeFields(RecordFieldList& fields) {
  fields.push_back(RecordField::Of("m_strProductName", &m_strProductName));
  fields.push_back(RecordField::Of("m_strClientName", &m_strClientName));
  fields.push_back(RecordField::Of("m_nGender", &m_nGender));
  fields.push_back(RecordField::Of("m_nAge", &m_nAge));
  fields.push_back(RecordField::Of("m_nClass", &m_nClass));
  fields.push_back(RecordField::Of("m_strAgentName", &m_strAgentName));
  fields.push_back(RecordField::Of("m_mAmount", &m_mAmount));
  fields.push_back(RecordField::Of("m_dTaxRate", &m_dTaxRate));
  fields.push_back(RecordField::Of("m_nLastAge", &m_nLastAge));
  fields.push_back(RecordField::Of("m_bPrintAllYears", &m_bPrintAllYears));
  fields.push_back(RecordField::Of("m_bPrintIntroduction", &m_bPrintIntroduction));
  fields.push_back(RecordField::Of("m_nOutputLanguage", &m_nOutputLanguage));
}

