/*
 * Moves one insurance case between its packed members and a fixed-layout binary record, then works
 * on the loaded values. Reading goes field by field: a bad field stops the load with an exception
 * carrying a message id, and a full read ends by deriving the premium pattern, premium period and
 * withdrawal years. Writing follows the same field order without checks. The interest functions
 * use the case's rate bands and year count: a shared walk cuts a span of years into stretches of
 * one net rate, and its callers combine a factor for each stretch.
 */
#include "app/casedata/CBridgeCaseData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "app/casedata/BridgeMessages.h"
#include "app/casedata/InsurerEdition.h"
#include "platform/CException.h"
#include "platform/Cp1252.h"

namespace {
constexpr const char* kDefaultLibPath = "C:\\Program Files\\YourCompany\\YourProduct";

// Byte offsets of the record's fields, for the detail of a refusal.
namespace at {
// These offsets only label refusals; the reading position comes from the order of reads in
// ReadRecord, so a layout change must be made in both places. The format code fills byte 0, and
// each name takes 36 bytes, hence 1, 37, 73 and then 109 for the gender.
constexpr long kProductName = 1, kClientName = 37, kAgentName = 73, kGender = 109, kAge = 110, kClass = 111,
               kYears = 144, kPremiumYears = 145, kProductType = 146, kDBType = 150, kExempt = 154,
               kLibraryPath = 159, kBandCount = 415, kPolicyType = 461, kInsuredCount = 465, kColumnMask = 725;
// Insured k's entry, and the fields within it.
constexpr long Insured(int k) { return 466 + 47L * k; }
// An entry is 3 single bytes, a 36-byte name and an 8-byte face: 47 bytes. The face of insured 2
// is at 466 + 94 + 39 = 599.
constexpr long kInsuredAge = 0, kInsuredClass = 1, kInsuredGender = 2, kInsuredName = 3, kInsuredFace = 39;
// Columns are stored whole, one after another, with 100 doubles each. Column 7, year index 3 is at
// 729 + 8 * 703 = 6353.
constexpr long Column(int c, int y) { return 729 + 8L * (100L * c + y); }
// Ties the three blocks together: five insured entries end at 701, the columns start right after
// the 4-byte mask, and twelve columns end at 10329, the record's size.
static_assert(Insured(CBridgeCaseData::kInsureds) == 701 && kColumnMask + 4 == Column(0, 0) &&
              Column(CBridgeCaseData::kColumns, 0) == 10329);
}  // namespace at

// Takes its argument by value because packed members must not be bound to a reference. Whole
// numbers go through long long, so a DWORD with its top bit set still prints as positive.
template <typename T>
std::string Number(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", static_cast<double>(v));
    return text;
  } else {
    return std::to_string(static_cast<long long>(v));
  }
}

// The message id for the user; the field, its offset and what was read there for the log.
[[noreturn]] void Refuse(int id, const std::string& field, long offset, const std::string& value) {
  // An age of 120 gives "age at offset 110: 120 (0 to 99)" as the detail.
  throw CFINOVARException(id, field + " at offset " + std::to_string(offset) + ": " + value);
}
// Builds the label for a refusal's detail; at::Insured, with the same name, gives the offset.
std::string Insured(int k, const char* field) { return "insured " + std::to_string(k) + " " + field; }

// T decides how many bytes leave the archive, so callers name the width in the file, which can
// differ from the member's. The local variable gives the archive something to fill, as it must not
// refer to a packed member.
template <typename T>
T Get(CArchive& ar) {
  T value;
  ar >> value;
  return value;
}

// A text as a fixed field: the text, a NUL, zeros. A text too long for the field is cut so
// that the terminator always fits (the reader insists on it).
void PutField(CArchive& ar, const char* text, int n) {
  // The buffer is as large as the longest field, so n must lie between 1 and kPathField. A
  // 40-character name in a 36-byte field keeps its first 35 characters.
  char field[CBridgeCaseData::kPathField] = {};
  std::size_t length = std::min(std::strlen(text), static_cast<std::size_t>(n - 1));
  std::memcpy(field, text, length);
  ar.Write(field, static_cast<UINT>(n));
}

// Takes exactly n bytes whatever the text's length, so the next field starts where it should. Only
// the text check is inside the try block; a failure of the read itself passes through unchanged.
CString GetField(CArchive& ar, int n, const std::string& name, long offset) {
  char field[CBridgeCaseData::kPathField];
  ar.ReadExact(field, static_cast<UINT>(n));
  try {
    return CBridgeCaseData::CheckStringField(field, n);
  } catch (const CFINOVARException& e) {
    // CheckStringField knows neither the field's name nor its place, so the refusal is raised
    // again with both added and the message id kept.
    Refuse(e.GetMessageId(), name, offset, e.GetDetail());
  }
}
}  // namespace

// Premium period and pattern start at 0, a value AnalyseLoadedData never assigns, so 0 means that
// the case has not been analysed.
CBridgeCaseData::CBridgeCaseData()
    : m_nEditorMark(0),
      m_pNcpiTable(nullptr),
      m_nFormatCode(1),
      m_strProductName("Generic Product"),
      m_strClientName("Mr. Prospect"),
      m_strAgentName("Ms. Broker"),
      m_nGender(1),
      m_nAge(40),
      m_nClass(0),
      m_dFaceAmount(100000.0),
      m_dTaxRate(0.5),
      m_dCaseRate(0.06),
      m_dCaseAmount(0.0),
      m_nProductType(0),
      m_nDBType(1),
      m_nPremiumPeriod(0),
      m_nPremiumPattern(0),
      m_bExempt(1),
      m_dwConceptMask1(1u << 26),
      m_dwColumnMask(kRequiredColumns),
      m_strWithdrawalLibPath(kDefaultLibPath),
      m_nFirstWithdrawalYear(0),
      m_nLastWithdrawalYear(0),
      m_nBandCount(1),
      m_nReserved1(0),
      m_nInsuredCount(1),
      m_nPolicyType(0),
      m_nReserved2(0),
      m_nYears(60),
      m_nPremiumYears(60),
      m_nReserved3(0),
      m_byReserved4{},
      m_dwConceptMask2(0) {
  // One band is in use, from year 0, so a new case earns 6% in all years. The other four are
  // filled too because the record stores all five.
  for (BRIDGE_RATEBAND& band : m_Bands) {
    band.m_dRate = 0.06;
    band.m_nFromYear = 0;
  }
  for (BRIDGE_INSURED& insured : m_Insureds) {
    insured.m_nAge = 40;
    insured.m_nClass = 0;
    insured.m_nGender = 1;
    insured.m_strName = "Name";
    insured.m_dFace = 0.0;
  }
  // The first insured is the main insured.
  m_Insureds[0].m_nAge = m_nAge;
  // Taken from the main members instead of repeating the literals: ReadRecord refuses a single
  // life whose insured 0 differs in age, class, gender, name or face.
  m_Insureds[0].m_nClass = m_nClass;
  m_Insureds[0].m_nGender = m_nGender;
  m_Insureds[0].m_strName = m_strClientName;
  m_Insureds[0].m_dFace = m_dFaceAmount;
  for (int c = 0; c < kColumns; ++c) m_pColumns[c] = nullptr;
}

// Copies member by member because a copy of the raw bytes would also take the table and column
// pointers, and two owners would then delete the same objects. A member added to the class must be
// added here by hand.
void CBridgeCaseData::CopyCaseFrom(const CBridgeCaseData& other) {
  if (&other == this) return;
  m_nEditorMark = other.m_nEditorMark;
  m_nFormatCode = other.m_nFormatCode;
  m_strProductName = other.m_strProductName;
  m_strClientName = other.m_strClientName;
  m_strAgentName = other.m_strAgentName;
  m_nGender = other.m_nGender;
  m_nAge = other.m_nAge;
  m_nClass = other.m_nClass;
  m_dFaceAmount = other.m_dFaceAmount;
  m_dTaxRate = other.m_dTaxRate;
  m_dCaseRate = other.m_dCaseRate;
  m_dCaseAmount = other.m_dCaseAmount;
  m_nProductType = other.m_nProductType;
  m_nDBType = other.m_nDBType;
  m_nPremiumPeriod = other.m_nPremiumPeriod;
  m_nPremiumPattern = other.m_nPremiumPattern;
  m_bExempt = other.m_bExempt;
  m_dwConceptMask1 = other.m_dwConceptMask1;
  m_dwColumnMask = other.m_dwColumnMask;
  m_strWithdrawalLibPath = other.m_strWithdrawalLibPath;
  m_nFirstWithdrawalYear = other.m_nFirstWithdrawalYear;
  m_nLastWithdrawalYear = other.m_nLastWithdrawalYear;
  m_nBandCount = other.m_nBandCount;
  for (int k = 0; k < kBands; ++k) {
    m_Bands[k].m_dRate = other.m_Bands[k].m_dRate;
    m_Bands[k].m_nFromYear = other.m_Bands[k].m_nFromYear;
  }
  m_nReserved1 = other.m_nReserved1;
  m_nInsuredCount = other.m_nInsuredCount;
  m_nPolicyType = other.m_nPolicyType;
  for (int k = 0; k < kInsureds; ++k) {
    m_Insureds[k].m_nAge = other.m_Insureds[k].m_nAge;
    m_Insureds[k].m_nClass = other.m_Insureds[k].m_nClass;
    m_Insureds[k].m_nGender = other.m_Insureds[k].m_nGender;
    m_Insureds[k].m_strName = other.m_Insureds[k].m_strName;
    m_Insureds[k].m_dFace = other.m_Insureds[k].m_dFace;
  }
  m_nReserved2 = other.m_nReserved2;
  m_nYears = other.m_nYears;
  m_nPremiumYears = other.m_nPremiumYears;
  // Copies the values into the column objects already here. A column that is null on either side
  // is skipped, so a case without columns can still take part.
  for (int c = 0; c < kColumns; ++c)
    if (m_pColumns[c] != nullptr && other.m_pColumns[c] != nullptr) *m_pColumns[c] = *other.m_pColumns[c];
  m_nReserved3 = other.m_nReserved3;
  std::memcpy(m_byReserved4, other.m_byReserved4, sizeof m_byReserved4);
  m_dwConceptMask2 = other.m_dwConceptMask2;
}

// The search for the NUL is limited to n bytes, so an unterminated field is never read past its
// end. Bytes after the first NUL are ignored, and an empty text passes.
CString CBridgeCaseData::CheckStringField(const char* field, int n) {
  const void* nul = std::memchr(field, '\0', static_cast<std::size_t>(n));
  if (nul == nullptr)
    throw CFINOVARException(kMsgNotTerminated, "no NUL in its " + std::to_string(n) + " bytes");
  // p is the text's length without the NUL. For "Ann " it is 4 and field[3] is a space, so the
  // text is refused, except in the one insurer edition that accepts trailing spaces.
  int p = static_cast<int>(static_cast<const char*>(nul) - field);
  // A text of one space passes: the test starts at two characters.
  if (p >= 2 && field[p - 1] == ' ' && GetInsurerEdition() != InsurerEdition::Belmora)
    throw CFINOVARException(kMsgTrailingSpaces, "\"" + std::string(field, static_cast<std::size_t>(p)) + "\" ends in a space");
  return CString(field, p);
}

// The archive's direction picks the half. Both halves must keep the same order and widths, since
// the record holds no tags or lengths to recover by.
void CBridgeCaseData::SerializeRecord(CArchive& ar) {
  if (ar.IsStoring()) WriteRecord(ar);
  else ReadRecord(ar);
}

// Members are assigned as they are read, so a refusal leaves the object partly overwritten. The
// order of the checks also matters: it decides which message a record with several bad fields
// gives.
void CBridgeCaseData::ReadRecord(CArchive& ar) {
  m_nFormatCode = Get<BYTE>(ar);
  m_strProductName = GetField(ar, kNameField, "product name", at::kProductName);
  m_strClientName = GetField(ar, kNameField, "client name", at::kClientName);
  m_strAgentName = GetField(ar, kNameField, "agent name", at::kAgentName);

  m_nGender = Get<BYTE>(ar);
  m_nAge = Get<BYTE>(ar);
  m_nClass = Get<BYTE>(ar);
  m_dFaceAmount = Get<double>(ar);
  m_dTaxRate = Get<double>(ar);
  m_dCaseRate = Get<double>(ar);
  m_dCaseAmount = Get<double>(ar);
  m_nYears = Get<BYTE>(ar);
  m_nPremiumYears = Get<BYTE>(ar);
  m_nProductType = Get<LONG>(ar);
  m_nDBType = Get<LONG>(ar);
  m_bExempt = Get<BYTE>(ar);
  m_dwConceptMask1 = Get<DWORD>(ar);
  // BYTE members are unsigned and need only an upper limit; the LONG members below are tested for
  // negative values as well.
  if (m_nAge > 99) Refuse(kMsgBadAge, "age", at::kAge, Number(m_nAge) + " (0 to 99)");
  if (m_nGender > 1) Refuse(kMsgBadGender, "gender", at::kGender, Number(m_nGender) + " (0 or 1)");
  if (m_nClass > 1) Refuse(kMsgBadClass, "class", at::kClass, Number(m_nClass) + " (0 or 1)");
  if (m_nProductType < 0 || m_nProductType > 4)
    Refuse(kMsgBadProductType, "product type", at::kProductType, Number(m_nProductType) + " (0 to 4)");
  if (m_nDBType < 0 || m_nDBType > 3)
    Refuse(kMsgBadDBType, "death-benefit type", at::kDBType, Number(m_nDBType) + " (0 to 3)");
  // Product types 1 and 4 take only a level death benefit: type 4 with death-benefit type 1 is
  // refused although each value is in range by itself.
  if ((m_nProductType == 1 || m_nProductType == 4) && m_nDBType != 0)
    Refuse(kMsgTermNotLevel, "death-benefit type", at::kDBType,
           Number(m_nDBType) + " (product type " + Number(m_nProductType) + " takes 0)");
  if (m_bExempt > 1) Refuse(kMsgBadExempt, "exempt flag", at::kExempt, Number(m_bExempt) + " (0 or 1)");

  m_strWithdrawalLibPath = GetField(ar, kPathField, "withdrawal-library path", at::kLibraryPath);

  m_nBandCount = Get<BYTE>(ar);
  // All five bands are in the record whatever the count says: 5 * 9 bytes from offset 416 lead to
  // the policy type at 461.
  for (BRIDGE_RATEBAND& band : m_Bands) {
    band.m_nFromYear = Get<BYTE>(ar);
    band.m_dRate = Get<double>(ar);
  }

  m_nPolicyType = Get<LONG>(ar);
  if (m_nPolicyType < 0 || m_nPolicyType > 3)
    Refuse(kMsgBadPolicyType, "policy type", at::kPolicyType, Number(m_nPolicyType) + " (0 to 3)");
  m_nInsuredCount = Get<BYTE>(ar);
  // A count of 0 passes here and skips the per-insured checks below; the range test near the end
  // refuses it.
  if (m_nPolicyType == 0 && m_nInsuredCount > 1)
    Refuse(kMsgSingleLifeInsureds, "insured count", at::kInsuredCount, Number(m_nInsuredCount) + " (a single life has 1)");

  // The loop runs over the array size, not the count, so that the archive stays in step and a
  // count above 5 cannot index past the array.
  for (int k = 0; k < kInsureds; ++k) {
    BRIDGE_INSURED& insured = m_Insureds[k];
    insured.m_nAge = Get<BYTE>(ar);
    insured.m_nClass = Get<BYTE>(ar);
    insured.m_nGender = Get<BYTE>(ar);
    insured.m_strName = GetField(ar, kNameField, Insured(k, "name"), at::Insured(k) + at::kInsuredName);
    insured.m_dFace = Get<double>(ar);
    // Entries beyond the count are read but not judged, except that their names have already
    // passed the text check in GetField.
    if (k >= m_nInsuredCount) continue;
    const long entry = at::Insured(k);
    if (insured.m_nAge > 99)
      Refuse(kMsgBadInsuredAge, Insured(k, "age"), entry + at::kInsuredAge, Number(insured.m_nAge) + " (0 to 99)");
    if (insured.m_nGender > 1)
      Refuse(kMsgBadInsuredGender, Insured(k, "gender"), entry + at::kInsuredGender, Number(insured.m_nGender) + " (0 or 1)");
    if (insured.m_nClass > 1)
      Refuse(kMsgBadInsuredClass, Insured(k, "class"), entry + at::kInsuredClass, Number(insured.m_nClass) + " (0 or 1)");
    // Policy types 0 to 2 share one face amount, compared exactly; type 3 lets each insured have
    // their own.
    if (m_nPolicyType < 3 && insured.m_dFace != m_dFaceAmount)
      Refuse(kMsgInsuredFace, Insured(k, "face"), entry + at::kInsuredFace,
             Number(insured.m_dFace) + " (the face amount is " + Number(m_dFaceAmount) + ")");
    if (m_nPolicyType == 0) {
      // The first field that differs from the main insured's names the mismatch.
      auto differs = [&](const char* field, long within, long long value, long long main) {
        if (value != main)
          Refuse(kMsgSingleLifeMismatch, Insured(k, field), entry + within,
                 Number(value) + " (the main insured's is " + Number(main) + ")");
      };
      differs("age", at::kInsuredAge, insured.m_nAge, m_nAge);
      differs("class", at::kInsuredClass, insured.m_nClass, m_nClass);
      differs("gender", at::kInsuredGender, insured.m_nGender, m_nGender);
      // Names may differ in case only: "ANN LEE" matches "Ann Lee".
      if (Cp1252CompareNoCase(insured.m_strName.GetString(), m_strClientName.GetString()) != 0)
        Refuse(kMsgSingleLifeMismatch, Insured(k, "name"), entry + at::kInsuredName,
               "\"" + std::string(insured.m_strName.GetString()) + "\" (the client is \"" +
                   m_strClientName.GetString() + "\")");
    }
  }

  // The mark takes 2 bytes in the file but 4 in memory, so reading it at the member's width would
  // shift the fields that follow.
  m_nEditorMark = Get<WORD>(ar);
  m_dwConceptMask2 = Get<DWORD>(ar);
  BYTE reserved[18];
  // Read only to move past these bytes; their content is dropped, and WriteRecord puts zeros
  // there.
  ar.ReadExact(reserved, sizeof reserved);
  m_dwColumnMask = Get<DWORD>(ar);
  // Twelve columns give twelve bits, and 4095 is all of them set.
  if (m_dwColumnMask > 4095)
    Refuse(kMsgBadColumnMask, "column mask", at::kColumnMask, Number(m_dwColumnMask) + " (at most 4095)");
  // The detail lists just the missing bits: a mask of 95 lacks 127 & ~95 = 32.
  if ((m_dwColumnMask & kRequiredColumns) != kRequiredColumns)
    Refuse(kMsgMissingColumns, "column mask", at::kColumnMask,
           Number(m_dwColumnMask) + " (lacks the required bits " + Number(kRequiredColumns & ~m_dwColumnMask) + ")");

  // All 1200 values are present whatever the mask says, so the mask never changes the record's
  // length.
  for (int c = 0; c < kColumns; ++c)
    for (int y = 0; y < CL_VALUES::kYears; ++y) m_pColumns[c]->SetAt(y, Get<double>(ar));
  // Cleared after reading, not skipped, because its bytes still have to be consumed.
  if (!TestFlag(kColumn11)) m_pColumns[11]->Clear();

  // The counts that later code indexes fixed arrays with. They are tested after every
  // other field, so a file that is wrong in an older way still gets that older message.
  if (m_nYears < 1 || m_nYears > CL_VALUES::kYears)
    Refuse(kMsgBadYears, "years", at::kYears, Number(m_nYears) + " (1 to " + Number(CL_VALUES::kYears) + ")");
  // Comes after the test of the years, so the limit it compares with is itself valid. Zero premium
  // years are accepted.
  if (m_nPremiumYears > m_nYears)
    Refuse(kMsgBadPremiumYears, "premium years", at::kPremiumYears,
           Number(m_nPremiumYears) + " (at most the " + Number(m_nYears) + " years)");
  // The bands were read by array size, so testing their count this late puts no array access at
  // risk.
  if (m_nBandCount < 1 || m_nBandCount > kBands)
    Refuse(kMsgBadBandCount, "band count", at::kBandCount, Number(m_nBandCount) + " (1 to " + Number(kBands) + ")");
  if (m_nInsuredCount < 1 || m_nInsuredCount > kInsureds)
    Refuse(kMsgBadInsuredCount, "insured count", at::kInsuredCount,
           Number(m_nInsuredCount) + " (1 to " + Number(kInsureds) + ")");

  // Must come last: it relies on the counts tested above and on filled columns, and it can still
  // refuse the case over its withdrawals.
  AnalyseLoadedData();
}

// Premium period, premium pattern and withdrawal years are not stored; AnalyseLoadedData derives
// them again on the next load.
void CBridgeCaseData::WriteRecord(CArchive& ar) const {
  ar << m_nFormatCode;
  PutField(ar, m_strProductName, kNameField);
  PutField(ar, m_strClientName, kNameField);
  PutField(ar, m_strAgentName, kNameField);
  ar << m_nGender << m_nAge << m_nClass;
  ar << m_dFaceAmount << m_dTaxRate << m_dCaseRate << m_dCaseAmount;
  ar << m_nYears << m_nPremiumYears;
  ar << static_cast<LONG>(m_nProductType) << static_cast<LONG>(m_nDBType);
  ar << m_bExempt << static_cast<DWORD>(m_dwConceptMask1);
  PutField(ar, m_strWithdrawalLibPath, kPathField);
  ar << m_nBandCount;
  // Unused bands and insured entries are written too, which keeps each later field at its fixed
  // offset.
  for (const BRIDGE_RATEBAND& band : m_Bands) ar << band.m_nFromYear << static_cast<double>(band.m_dRate);
  ar << static_cast<LONG>(m_nPolicyType) << m_nInsuredCount;
  for (const BRIDGE_INSURED& insured : m_Insureds) {
    ar << insured.m_nAge << insured.m_nClass << insured.m_nGender;
    PutField(ar, insured.m_strName, kNameField);
    ar << static_cast<double>(insured.m_dFace);
  }
  // The main program's mark is always 0: only the editor marks its files.
  ar << static_cast<WORD>(0);
  ar << static_cast<DWORD>(m_dwConceptMask2);
  const BYTE reserved[18] = {};
  ar.Write(reserved, sizeof reserved);
  ar << static_cast<DWORD>(m_dwColumnMask);
  for (int c = 0; c < kColumns; ++c)
    for (int y = 0; y < CL_VALUES::kYears; ++y) ar << m_pColumns[c]->GetAt(y);
}

// Needs the columns, the counts and the column mask in place. It can be called without ReadRecord,
// so it does not rely on the range checks made there.
void CBridgeCaseData::AnalyseLoadedData() {
  // Limits the loops below to the 100 values a column holds, even if the counts were set by other
  // code.
  const int years = std::min<int>(m_nYears, CL_VALUES::kYears);
  const int premiumYears = std::min<int>(m_nPremiumYears, CL_VALUES::kYears);

  // The pattern looks at premium-paying years only. Premiums of 1000, 1000, 1200 are level with
  // two premium years and varying with three.
  const double first = GetScheduleValue(0, 0);
  m_nPremiumPattern = 1;
  for (int i = 1; i < premiumYears; ++i)
    if (GetScheduleValue(0, i) != first) {
      m_nPremiumPattern = 2;
      break;
    }

  // The order of the tests matters: one premium year in a one-year projection counts as the whole
  // projection (1), not as a single premium (4). In a 60-year case, 60 premium years give 1, 10
  // give 2 and 1 gives 4.
  if (m_nPremiumYears >= m_nYears) m_nPremiumPeriod = 1;
  else if (m_nPremiumYears == 1) m_nPremiumPeriod = 4;
  else m_nPremiumPeriod = 2;

  if (HasWithdrawals()) {
    // Starts one past the last year to mean that no withdrawal was found. The backward scan then
    // stops at once, so a 60-year case without amounts ends with first 61 and last 60.
    int firstYear = years + 1;
    for (int p = 0; p < years; ++p)
      if (GetScheduleValue(7, p) != 0.0) {
        firstYear = p + 1;
        break;
      }
    // Scans back from the end, so zero years between two withdrawals stay inside the span. Amounts
    // at indexes 10 and 14 give years 11 to 15.
    int lastYear = years;
    while (lastYear >= firstYear && GetScheduleValue(7, lastYear - 1) == 0.0) --lastYear;
    // Stored before the test below, so both years are set even when the case is refused. The
    // largest value, 101, fits a BYTE.
    m_nFirstWithdrawalYear = static_cast<BYTE>(firstYear);
    m_nLastWithdrawalYear = static_cast<BYTE>(lastYear);
    // A first withdrawal in the last premium year is allowed.
    if (firstYear <= m_nPremiumYears - 1)
      Refuse(kMsgWithdrawalsInDeposit, "withdrawal of year " + Number(firstYear), at::Column(7, firstYear - 1),
             Number(GetScheduleValue(7, firstYear - 1)) + " (with " + Number(m_nPremiumYears) +
                 " premium years the first may come in year " + Number(m_nPremiumYears) + ")");
  }

  // Reached only when the withdrawals are accepted. The call is static, so it is not tied to this
  // case's own column objects.
  CL_VALUES::SetProjectionYears(m_nYears);
}

// The column number is used as it comes: it must be 0 to 11 and its column object must exist.
// Handling of the year is left to CL_VALUES.
double CBridgeCaseData::GetScheduleValue(int column, int year) const {
  return m_pColumns[column]->GetAt(year);
}

// Returns the value passed in, without reading it back from the column.
double CBridgeCaseData::SetScheduleValue(int column, int year, double value) {
  m_pColumns[column]->SetAt(year, value);
  return value;
}

CMoney* CBridgeCaseData::GetScheduleValuePtr(int column, int year) { return m_pColumns[column]->GetPtr(year); }

// With a count of 0, GetBandRate falls back to the first band and WalkBands visits nothing.
int CBridgeCaseData::BandsInUse() const { return std::min<int>(m_nBandCount, kBands); }

// Takes the last band whose from-year is below year, so the bands must be in ascending order. With
// bands from 0 and 10, year 10 still has the first band's rate and year 11 the second's; year 0
// falls back to the first band.
double CBridgeCaseData::GetBandRate(int year) const {
  int k = 0;
  while (k < BandsInUse() && m_Bands[k].m_nFromYear < year) ++k;
  return m_Bands[std::max(k - 1, 0)].m_dRate;
}

// Value one period before the first payment of 1, each later payment being (1 + g) times the one
// before. Two payments at 10% without growth give 1 / 1.1 + 1 / 1.21 = 1.7355.
double CBridgeCaseData::AnnuityFactor(int n, double i, double g) {
  if (i == g) return n / (1.0 + i);
  return (1.0 - std::pow((1.0 + g) / (1.0 + i), n)) / (i - g);
}
// Payments come one period earlier, so each is discounted one period less: 1.7355 becomes 1.9091.
double CBridgeCaseData::AnnuityDueFactor(int n, double i, double g) { return AnnuityFactor(n, i, g) * (1.0 + i); }
// Moves the same payments to the date of the last one: 1.7355 * 1.21 = 2.1, which is 1.1 + 1.
double CBridgeCaseData::AccumulationFactor(int n, double i, double g) {
  return AnnuityFactor(n, i, g) * std::pow(1.0 + i, n);
}
double CBridgeCaseData::AccumulationDueFactor(int n, double i, double g) {
  return AccumulationFactor(n, i, g) * (1.0 + i);
}

namespace {
// The walk over the bands that PresentValueByBands and GrowthFactor share: from the last
// band that starts by lastYear back to the first, each band's years clipped to
// [firstYear, lastYear] and to the case's years. Calls visit(net rate, years in the band).
template <typename Visit>
void WalkBands(const CBridgeCaseData& c, int count, int firstYear, int lastYear, double addition,
               double taxRate, Visit visit) {
  // Bands starting after lastYear cover none of the span. If no band is left, the visitor is never
  // called and the callers return their starting values.
  int k = count - 1;
  while (k >= 0 && c.m_Bands[k].m_nFromYear > lastYear) --k;
  if (k < 0) return;
  // From-years and the span are indexes from 0, so a 60-year case ends at index 59.
  const int caseLast = c.m_nYears - 1;
  int lo = c.m_Bands[k].m_nFromYear;
  int hi = caseLast;
  while (k >= 0 && lo <= lastYear && hi >= firstYear) {
    // Tax falls on the band rate and the addition together: 0.06 plus 0.01 at a tax rate of 0.5
    // leaves 0.035.
    const double r = (addition + c.m_Bands[k].m_dRate) * (1.0 - taxRate);
    // Both ends count. With bands from 0 and 10 and a span of 5 to 14, the second band covers 10
    // to 14 and the first 5 to 9, five years each.
    const int w = std::min(hi, lastYear) - std::max(lo, firstYear) + 1;
    // A band that begins after the case's last year, or repeats the next band's from-year,
    // covers no year here: it adds nothing and grows nothing.
    if (w > 0) visit(r, w);
    // Years after the case's last year never count, whichever band they would fall in.
    hi = std::min(c.m_Bands[k].m_nFromYear - 1, caseLast);
    // The next band to visit is the earlier one. Its upper end was taken from the current band's
    // from-year just above, so k may only move after both ends are set.
    lo = k > 0 ? c.m_Bands[k - 1].m_nFromYear : 0;
    --k;
  }
}
}  // namespace

double CBridgeCaseData::PresentValueByBands(int type, int firstYear, int lastYear, double rateAddition,
                                            int paymentsPerYear, double growthRate, double taxRate) const {
  // The bands arrive latest first, so h holds the growth over the later bands already visited.
  double sum = 0.0;
  double h = 1.0;
  WalkBands(*this, BandsInUse(), firstYear, lastYear, rateAddition, taxRate, [&](double r, int w) {
    // The monthly rate that compounds to r over twelve months: 6% a year gives about 0.4868% a
    // month. A net rate of 0 gives v = 0, which equals the inner factors' growth, so they take the
    // equal-rates branch and yield d.
    const double v = std::pow(1.0 + r, 1.0 / 12.0) - 1.0;
    const int d = paymentsPerYear;
    // Stays 0 for a type outside 0 to 3, which makes the whole result 0.
    double o = 0.0;
    switch (type) {
      case 0: o = AnnuityFactor(w, r, growthRate) * AnnuityFactor(d, v, 0.0); break;
      case 1: o = AccumulationFactor(w, r, growthRate) * AccumulationFactor(d, v, 0.0); break;
      case 2: o = AnnuityDueFactor(w, r, growthRate) * AnnuityDueFactor(d, v, 0.0); break;
      case 3: o = AccumulationDueFactor(w, r, growthRate) * AnnuityDueFactor(d, v, 0.0); break;
      default: break;
    }
    sum += o * h;
    // Must follow the sum, or a band's own growth would be applied to its own factor.
    h *= std::pow(1.0 + r, w);
  });
  return sum;
}

double CBridgeCaseData::GrowthFactor(int firstYear, int lastYear, double rateAddition, double taxRate) const {
  // Starts at 1 so that a span covering no year leaves an amount unchanged. Ten years at a net 3%
  // give 1.03 to the power 10, about 1.3439.
  double result = 1.0;
  WalkBands(*this, BandsInUse(), firstYear, lastYear, rateAddition, taxRate,
            [&](double r, int w) { result *= std::pow(1.0 + r, w); });
  return result;
}
