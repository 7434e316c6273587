#include "editor/core/EditorBridgeFile.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/BridgeMessages.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/Cp1252.h"
#include "platform/win/Resources.h"

namespace {

// Where the record's fields lie, for the detail of a refusal and for the writer's patches.
namespace at {
constexpr long kProductName = 1, kClientName = 37, kAgentName = 73, kGender = 109, kAge = 110, kClass = 111,
               kYears = 144, kPremiumYears = 145, kProductType = 146, kDBType = 150, kExempt = 154,
               kLibraryPath = 159, kBandCount = 415, kPolicyType = 461, kInsuredCount = 465,
               kEditorMark = 701, kColumnMask = 725;
constexpr long Insured(int k) { return 466 + 47L * k; }
constexpr long kInsuredName = 3;
static_assert(Insured(CBridgeCaseData::kInsureds) == kEditorMark && kColumnMask + 4 + 9600 == kBridgeFileSize);
}  // namespace at

// The editor's texts are the main program's wording for the same check, whose id is one
// higher (the age message keeps its id); the column-mask text names the limit the reader
// tests, and the data-directory text is the editor's alone.
int MainProgramId(int id) {
  switch (id) {
    case kEdMsgBadAge: return kMsgBadAge;
    case kEdMsgMissingColumns: case kEdMsgTermNotLevel: case kEdMsgBadGender: case kEdMsgBadClass:
    case kEdMsgBadProductType: case kEdMsgBadDBType: case kEdMsgBadPolicyType: case kEdMsgSingleLifeInsureds:
    case kEdMsgBadInsuredAge: case kEdMsgInsuredFace: case kEdMsgSingleLifeMismatch: case kEdMsgBadExempt:
    case kEdMsgBadFileSize: case kEdMsgBadBandCount: case kEdMsgBadInsuredCount: case kEdMsgBadYears:
    case kEdMsgBadPremiumYears:
      return id + 1;
    default: return 0;
  }
}

[[noreturn]] void Refuse(int id, const char* field, long offset, long long value) {
  throw CFINOVARException(id, std::string(field) + " at offset " + std::to_string(offset) + ": " + std::to_string(value));
}
// An amount read from the file may be anything a double holds, NaN included: the detail
// shows it as read rather than converting it to a whole number.
[[noreturn]] void RefuseAmount(int id, const char* field, long offset, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  throw CFINOVARException(id, std::string(field) + " at offset " + std::to_string(offset) + ": " + text);
}

template <typename T>
T Get(CArchive& ar) {
  T value;
  ar >> value;
  return value;
}

// A fixed text field: its text ends at the first zero byte, or fills the field.
CString GetText(CArchive& ar, int n) {
  char field[CBridgeCaseData::kPathField];
  ar.ReadExact(field, static_cast<UINT>(n));
  const void* nul = std::memchr(field, '\0', static_cast<std::size_t>(n));
  return CString(field, nul != nullptr ? static_cast<int>(static_cast<const char*>(nul) - field) : n);
}

// Clears the blanks before a field's terminator (the writer always puts one in).
void TrimField(std::vector<BYTE>& record, long offset, int n) {
  BYTE* field = record.data() + offset;
  const void* nul = std::memchr(field, '\0', static_cast<std::size_t>(n));
  long end = nul != nullptr ? static_cast<long>(static_cast<const BYTE*>(nul) - field) : n;
  while (end > 0 && field[end - 1] == ' ') field[--end] = 0;
}

void ReadRecord(CArchive& ar, CInternalBridgeInfo& c) {
  c.m_nFormatCode = Get<BYTE>(ar);
  c.m_strProductName = GetText(ar, CBridgeCaseData::kNameField);
  c.m_strClientName = GetText(ar, CBridgeCaseData::kNameField);
  c.m_strAgentName = GetText(ar, CBridgeCaseData::kNameField);
  c.m_nGender = Get<BYTE>(ar);
  c.m_nAge = Get<BYTE>(ar);
  c.m_nClass = Get<BYTE>(ar);
  c.m_dFaceAmount = Get<double>(ar);
  c.m_dTaxRate = Get<double>(ar);
  c.m_dCaseRate = Get<double>(ar);
  c.m_dCaseAmount = Get<double>(ar);
  c.m_nYears = Get<BYTE>(ar);
  c.m_nPremiumYears = Get<BYTE>(ar);
  c.m_nProductType = Get<LONG>(ar);
  c.m_nDBType = Get<LONG>(ar);
  c.m_bExempt = Get<BYTE>(ar);
  c.m_dwConceptMask1 = Get<DWORD>(ar);
  if (c.m_nAge > 99) Refuse(kEdMsgBadAge, "age", at::kAge, c.m_nAge);
  if (c.m_nGender > 1) Refuse(kEdMsgBadGender, "gender", at::kGender, c.m_nGender);
  if (c.m_nClass > 1) Refuse(kEdMsgBadClass, "class", at::kClass, c.m_nClass);
  if (c.m_nProductType < 0 || c.m_nProductType > 4)
    Refuse(kEdMsgBadProductType, "product type", at::kProductType, c.m_nProductType);
  if (c.m_nDBType < 0 || c.m_nDBType > 3) Refuse(kEdMsgBadDBType, "death-benefit type", at::kDBType, c.m_nDBType);
  if ((c.m_nProductType == 1 || c.m_nProductType == 4) && c.m_nDBType != 0)
    Refuse(kEdMsgTermNotLevel, "death-benefit type", at::kDBType, c.m_nDBType);
  if (c.m_bExempt > 1) Refuse(kEdMsgBadExempt, "exempt flag", at::kExempt, c.m_bExempt);

  c.m_strWithdrawalLibPath = GetText(ar, CBridgeCaseData::kPathField);
  c.m_nBandCount = Get<BYTE>(ar);
  for (BRIDGE_RATEBAND& band : c.m_Bands) {
    band.m_nFromYear = Get<BYTE>(ar);
    band.m_dRate = Get<double>(ar);
  }

  c.m_nPolicyType = Get<LONG>(ar);
  if (c.m_nPolicyType < 0 || c.m_nPolicyType > 3)
    Refuse(kEdMsgBadPolicyType, "policy type", at::kPolicyType, c.m_nPolicyType);
  c.m_nInsuredCount = Get<BYTE>(ar);
  if (c.m_nPolicyType == 0 && c.m_nInsuredCount > 1)
    Refuse(kEdMsgSingleLifeInsureds, "insured count", at::kInsuredCount, c.m_nInsuredCount);

  for (int k = 0; k < CBridgeCaseData::kInsureds; ++k) {
    BRIDGE_INSURED& insured = c.m_Insureds[k];
    insured.m_nAge = Get<BYTE>(ar);
    insured.m_nClass = Get<BYTE>(ar);
    insured.m_nGender = Get<BYTE>(ar);
    insured.m_strName = GetText(ar, CBridgeCaseData::kNameField);
    insured.m_dFace = Get<double>(ar);
    if (k >= c.m_nInsuredCount) continue;
    if (insured.m_nAge > 99) Refuse(kEdMsgBadInsuredAge, "insured age", at::Insured(k), insured.m_nAge);
    if (c.m_nPolicyType < 3 && insured.m_dFace != c.m_dFaceAmount)
      RefuseAmount(kEdMsgInsuredFace, "insured face", at::Insured(k) + 39, insured.m_dFace);
    if (c.m_nPolicyType == 0 &&
        (insured.m_nAge != c.m_nAge || insured.m_nClass != c.m_nClass || insured.m_nGender != c.m_nGender ||
         Cp1252CompareNoCase(insured.m_strName.GetString(), c.m_strClientName.GetString()) != 0))
      Refuse(kEdMsgSingleLifeMismatch, "first insured", at::Insured(k), k);
  }

  (void)Get<WORD>(ar);  // the editor mark: the writer sets its own
  c.m_dwConceptMask2 = Get<DWORD>(ar);
  BYTE reserved[18];
  ar.ReadExact(reserved, sizeof reserved);
  c.m_dwColumnMask = Get<DWORD>(ar);
  if (c.m_dwColumnMask > 4095) Refuse(kEdMsgBadColumnMask, "column mask", at::kColumnMask, c.m_dwColumnMask);
  if ((c.m_dwColumnMask & CBridgeCaseData::kRequiredColumns) != CBridgeCaseData::kRequiredColumns)
    Refuse(kEdMsgMissingColumns, "column mask", at::kColumnMask, c.m_dwColumnMask);
  for (int col = 0; col < CBridgeCaseData::kColumns; ++col)
    for (int y = 0; y < CL_VALUES::kYears; ++y) c.SetScheduleValue(col, y, Get<double>(ar));

  // The counts the views index the five bands, five insureds and hundred years with. They
  // come last, so that a file wrong in another way still gets that message.
  if (c.m_nYears < 1 || c.m_nYears > CL_VALUES::kYears) Refuse(kEdMsgBadYears, "years", at::kYears, c.m_nYears);
  if (c.m_nPremiumYears > c.m_nYears)
    Refuse(kEdMsgBadPremiumYears, "premium years", at::kPremiumYears, c.m_nPremiumYears);
  if (c.m_nBandCount < 1 || c.m_nBandCount > CBridgeCaseData::kBands)
    Refuse(kEdMsgBadBandCount, "band count", at::kBandCount, c.m_nBandCount);
  if (c.m_nInsuredCount < 1 || c.m_nInsuredCount > CBridgeCaseData::kInsureds)
    Refuse(kEdMsgBadInsuredCount, "insured count", at::kInsuredCount, c.m_nInsuredCount);
}

}  // namespace

const char* GetEditorMessageText(int id) {
  switch (id) {
    case kEdMsgBadColumnMask:
      return "The value you have specified for the Column Bit mask field is incorrect.  The value must be between 0 and 4095.";
    case kEdMsgNoDataDirectory:
      return "The data directory of FINOVAR could not be found: its registry entry Path is missing.  "
             "The bridge file was not saved.  Run finovar-setup in the FINOVAR folder, then save again.";
    default: {
      const int main = MainProgramId(id);
      return main != 0 ? GetBridgeMessageText(main) : nullptr;
    }
  }
}

CString FormatEditorMessage(int id) {
  CString loaded;
  if (AfxGetResourceHandle() != nullptr && LoadString(loaded, static_cast<UINT>(id))) return loaded;
  const char* text = GetEditorMessageText(id);
  if (text == nullptr) return CString(("Bridge file error " + std::to_string(id)).c_str());
  return CString(text);
}

void ApplyEditorDefaults(CInternalBridgeInfo& info) {
  info.m_dwConceptMask1 = 0;
  for (int k = 1; k < CBridgeCaseData::kInsureds; ++k) info.m_Insureds[k].m_strName = "";
  info.SetScheduleValue(0, 0, 1000.0);
}

void ReadEditorBridgeFile(const std::vector<BYTE>& bytes, CInternalBridgeInfo& info) {
  // The size is tested before any field: a file of another length is not a bridge file.
  if (static_cast<long long>(bytes.size()) != kBridgeFileSize)
    throw CFINOVARException(kEdMsgBadFileSize, std::to_string(bytes.size()) + " bytes (a bridge file has " +
                                                   std::to_string(kBridgeFileSize) + ")");
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load, 4096);
  try {
    ReadRecord(ar, info);
  } catch (const CArchiveException& e) {
    throw CFINOVARException(kEdMsgBadFileSize, e.Describe());
  }
}

void ReadEditorBridgeFile(CFile& file, CInternalBridgeInfo& info) {
  const long long length = file.GetLength();
  // A file much larger than a record is refused without reading it whole.
  if (length != kBridgeFileSize)
    throw CFINOVARException(kEdMsgBadFileSize, std::to_string(length) + " bytes (a bridge file has " +
                                                   std::to_string(kBridgeFileSize) + ")");
  std::vector<BYTE> bytes(static_cast<std::size_t>(length));
  file.SeekToBegin();
  UINT got = 0;
  while (got < bytes.size()) {
    const UINT n = file.Read(bytes.data() + got, static_cast<UINT>(bytes.size() - got));
    if (n == 0) break;
    got += n;
  }
  bytes.resize(got);
  ReadEditorBridgeFile(bytes, info);
}

std::vector<BYTE> WriteEditorBridgeRecord(CInternalBridgeInfo& info) {
  // The main program's writer lays the record out; the editor then marks it as its own.
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    info.SerializeRecord(ar);
    ar.Close();
  }
  std::vector<BYTE> record = file.Data();
  for (long offset : {at::kProductName, at::kClientName, at::kAgentName})
    TrimField(record, offset, CBridgeCaseData::kNameField);
  TrimField(record, at::kLibraryPath, CBridgeCaseData::kPathField);
  for (int k = 0; k < CBridgeCaseData::kInsureds; ++k)
    TrimField(record, at::Insured(k) + at::kInsuredName, CBridgeCaseData::kNameField);
  record[at::kEditorMark] = static_cast<BYTE>(kEditorMark & 0xFF);
  record[at::kEditorMark + 1] = static_cast<BYTE>(kEditorMark >> 8);
  return record;
}
