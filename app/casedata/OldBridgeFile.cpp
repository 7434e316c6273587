#include "app/casedata/OldBridgeFile.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "app/casedata/BridgeMessages.h"
#include "platform/CException.h"

namespace {

constexpr int kEnd = -1;

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }
bool IsSpace(int c) { return IsBlank(c) || c == '\n'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// Upper case in Windows-1252, accented letters included: the names of French clients
// come out as "HÉLÈNE CÔTÉ", not "HéLèNE CôTé".
char Upper(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char>(c - 0x20);
  switch (c) {
    case 0x9A: return static_cast<char>(0x8A);  // š
    case 0x9C: return static_cast<char>(0x8C);  // œ
    case 0x9E: return static_cast<char>(0x8E);  // ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ
    default: return ch;
  }
}

std::string Quoted(const std::string& text) {
  std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
  return "\"" + shown + "\"";
}

// The file as a stream of characters, pulled a buffer at a time so that a file of any
// length costs no more memory than a small one.
class TextReader {
 public:
  explicit TextReader(CFile& file) : m_file(file) {}

  int Peek() {
    const int c = RawAt(0);
    return c == '\r' && RawAt(1) == '\n' ? '\n' : c;
  }
  int Get() {
    const int c = Peek();
    if (c == kEnd) return c;
    m_at += RawAt(0) == '\r' && c == '\n' ? 2 : 1;
    if (c == '\n') ++m_line;
    return c;
  }
  int Line() const { return m_line; }
  // The line the next number or character begins on (white space before it may span lines).
  int NextLine() {
    SkipSpace();
    return m_line;
  }

  // A field's refusal, located on its line for the log.
  [[noreturn]] void Refuse(int id, int line, const char* field, const std::string& what) const {
    throw CFINOVARException(id, "line " + std::to_string(line) + ", " + field + ": " + what);
  }

  void SkipSpace() {
    while (IsSpace(Peek())) Get();
  }
  // After a number or a character: a rest of blanks goes with its line end. TRUE when the
  // line ended so.
  bool EndField() {
    while (IsBlank(Peek())) Get();
    if (Peek() != '\n') return false;
    Get();
    return true;
  }

  // The line up to width characters (0: all of it). Its line end goes with it when it
  // comes within the width or right after it; what lies beyond the width stays.
  std::string TakeLine(std::size_t width, std::size_t keep = std::string::npos) {
    std::string text;
    std::size_t taken = 0;
    while (width == 0 || taken < width) {
      const int c = Get();
      if (c == kEnd || c == '\n') return text;
      ++taken;
      if (text.size() < keep) text += static_cast<char>(c);
    }
    if (Peek() == '\n') Get();
    return text;
  }

  // The characters of a number as scanf takes them: white space skipped, then a sign and
  // digits (a decimal number may also hold a point and an exponent), at most width of them
  // (0: no limit). Empty when no number starts here.
  std::string TakeNumber(std::size_t width, bool decimal) {
    SkipSpace();
    std::string text;
    auto room = [&] { return width == 0 || text.size() < width; };
    auto take = [&] { text += static_cast<char>(Get()); };
    if (room() && (Peek() == '+' || Peek() == '-')) take();
    bool digits = false;
    while (room() && IsDigit(Peek())) take(), digits = true;
    if (decimal && room() && Peek() == '.') {
      take();
      while (room() && IsDigit(Peek())) take(), digits = true;
    }
    if (!digits) return {};
    if (decimal && room() && (Peek() == 'e' || Peek() == 'E')) {
      take();
      if (room() && (Peek() == '+' || Peek() == '-')) take();
      bool exponent = false;
      while (room() && IsDigit(Peek())) take(), exponent = true;
      if (!exponent) return {};  // "1e" is no number, as scanf finds
    }
    return text;
  }

  long long Integer(const char* field, std::size_t width) {
    const int line = NextLine();
    const std::string text = TakeNumber(width, false);
    long long value = 0;
    if (!ToInteger(text, value)) NotANumber(line, field, text);
    EndField();
    return value;
  }
  double Decimal(const char* field, std::size_t width = 0) {
    const int line = NextLine();
    const std::string text = TakeNumber(width, true);
    double value = 0.0;
    if (!ToDecimal(text, value)) NotANumber(line, field, text);
    EndField();
    return value;
  }
  // One character, which the end of the file cannot stand for. lineEnded: nothing but
  // blanks followed it on its line.
  int Character(const char* field, bool* lineEnded = nullptr) {
    SkipSpace();
    const int line = m_line;
    const int c = Get();
    if (c == kEnd) Refuse(kMsgOldNotReadable, line, field, "the file ends here");
    const bool ended = EndField();
    if (lineEnded != nullptr) *lineEnded = ended;
    return c;
  }

  static bool ToInteger(std::string text, long long& value) {
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    if (text.empty() || text == "-") return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
  }
  static bool ToDecimal(std::string text, double& value) {
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    if (text.empty()) return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(value);
  }

 private:
  [[noreturn]] void NotANumber(int line, const char* field, const std::string& taken) {
    if (Peek() == kEnd && taken.empty()) Refuse(kMsgOldNotReadable, line, field, "the file ends here");
    std::string seen = taken;
    while (seen.size() < 12 && Peek() != kEnd && !IsSpace(Peek())) seen += static_cast<char>(Get());
    Refuse(kMsgOldNotReadable, line, field, Quoted(seen) + " is not a number");
  }

  int RawAt(UINT k) {
    while (m_at + k >= m_size && !m_end) Fill();
    return m_at + k < m_size ? m_buffer[m_at + k] : kEnd;
  }
  void Fill() {
    std::memmove(m_buffer, m_buffer + m_at, m_size - m_at);
    m_size -= m_at;
    m_at = 0;
    const UINT n = m_file.Read(m_buffer + m_size, static_cast<UINT>(sizeof m_buffer) - m_size);
    if (n == 0) m_end = true;
    m_size += n;
  }

  CFile& m_file;
  unsigned char m_buffer[4096];
  UINT m_size = 0, m_at = 0;
  bool m_end = false;
  int m_line = 1;
};

// A text ends at a NUL byte, as it would in the case's strings.
std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }
// A name as the case holds it: at most its 35 bytes, and no trailing blanks, which the
// binary file that a concept document carries would refuse.
std::string AsName(std::string text) {
  text = UpToNul(text);
  if (text.size() > CBridgeCaseData::kNameField - 1) text.resize(CBridgeCaseData::kNameField - 1);
  while (!text.empty() && IsBlank(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}
std::string Uppercased(std::string text) {
  for (char& c : text) c = Upper(c);
  return text;
}
// Client and agent: a line that is empty or begins with a blank gives the default.
std::string NameOrDefault(std::string line, const char* fallback) {
  line = UpToNul(line);
  if (line.empty() || IsBlank(static_cast<unsigned char>(line[0]))) return fallback;
  return AsName(Uppercased(line));
}

// The 4.1 column mask keeps bits 0..4 and moves bits 7..11 down to 5..9.
DWORD ConvertColumnMask(DWORD old) { return (old & 0x1F) | (((old >> 7) & 0x1F) << 5); }

// The 4.1 product and death-benefit codes are single bits: the type is the bit's place.
bool CodeToType(long long code, int types, LONG& type) {
  for (int t = 0; t < types; ++t)
    if (code == (1LL << t)) {
      type = t;
      return true;
    }
  return false;
}

std::string Shown(int c) {
  if (c < ' ' || c == 0x7F) return "character " + std::to_string(c);
  return "'" + std::string(1, static_cast<char>(c)) + "'";
}

}  // namespace

void ReadOldBridgeFile(CFile& file, CBridgeCaseData& into) {
  TextReader in(file);
  CBridgeCaseData& c = into;

  // Fields 1 to 18.
  in.Integer("header", 3);
  const std::string product = in.TakeLine(28);
  const std::string client = in.TakeLine(48);
  const std::string agent = in.TakeLine(48);
  const int genderLine = in.NextLine();
  const int gender = in.Character("gender");
  const int ageLine = in.NextLine();
  const long long age = in.Integer("age", 2);
  const int smokerLine = in.NextLine();
  const int smoker = in.Character("smoker");
  const double face = in.Decimal("face amount");
  const double taxRate = in.Decimal("tax rate", 5);
  const double interestRate = in.Decimal("interest rate", 5);
  const double caseRate = in.Decimal("case rate", 5);
  const double caseAmount = in.Decimal("case amount");
  const int yearsLine = in.NextLine();
  const long long years = in.Integer("years", 3);
  const int productLine = in.NextLine();
  const long long productCode = in.Integer("product code", 0);
  const int dbLine = in.NextLine();
  const long long dbCode = in.Integer("death-benefit code", 0);
  in.Integer("premium pattern", 0);
  in.Integer("premium period", 0);
  const int policyLine = in.NextLine();
  const long long policyType = in.Integer("policy type", 0);

  if (age < 0 || age > 99) in.Refuse(kMsgBadAge, ageLine, "age", std::to_string(age) + " (0 to 99)");
  if (gender != 'F' && gender != 'M') in.Refuse(kMsgOldGender, genderLine, "gender", Shown(gender) + " ('M' or 'F')");
  if (smoker != 'Y' && smoker != 'N') in.Refuse(kMsgOldClass, smokerLine, "smoker", Shown(smoker) + " ('Y' or 'N')");
  LONG productType = 0, dbType = 0;
  if (!CodeToType(productCode, 5, productType))
    in.Refuse(kMsgOldProductCode, productLine, "product code", std::to_string(productCode) + " (1, 2, 4, 8 or 16)");
  if (!CodeToType(dbCode, 4, dbType))
    in.Refuse(kMsgOldDBCode, dbLine, "death-benefit code", std::to_string(dbCode) + " (1, 2, 4 or 8)");
  if (policyType < 0 || policyType > 2)
    in.Refuse(kMsgOldPolicyType, policyLine, "policy type", std::to_string(policyType) + " (0 to 2)");
  if ((productCode == 2 || productCode == 16) && dbCode != 1)
    in.Refuse(kMsgTermNotLevel, dbLine, "death-benefit code",
              std::to_string(dbCode) + " (product code " + std::to_string(productCode) + " takes 1)");

  c.m_strProductName = AsName(Uppercased(product)).c_str();
  c.m_strClientName = NameOrDefault(client, "CLIENT").c_str();
  c.m_strAgentName = NameOrDefault(agent, "MR. AGENT").c_str();
  c.m_nGender = gender == 'M' ? 1 : 0;
  c.m_nAge = static_cast<BYTE>(age);
  c.m_nClass = smoker == 'Y' ? 1 : 0;
  c.m_dFaceAmount = face;
  c.m_dTaxRate = taxRate / 100.0;
  c.m_nBandCount = 1;
  c.m_Bands[0].m_dRate = interestRate / 100.0;
  c.m_Bands[0].m_nFromYear = 0;
  c.m_dCaseRate = caseRate != 0.0 ? caseRate / 100.0 : interestRate / 100.0;
  c.m_dCaseAmount = caseAmount;
  c.m_nProductType = productType;
  c.m_nDBType = dbType;
  c.m_nPolicyType = static_cast<LONG>(policyType);

  // Field 19: the joint lives, or the main insured alone.
  if (policyType == 0) {
    BRIDGE_INSURED& main = c.m_Insureds[0];
    main.m_nAge = c.m_nAge;
    main.m_nGender = c.m_nGender;
    main.m_nClass = c.m_nClass;
    main.m_strName = c.m_strClientName;
    main.m_dFace = face;
    c.m_nInsuredCount = 1;
  } else {
    for (int k = 0; k < 2; ++k) {
      const int line = in.NextLine();
      const int jointGender = in.Character("joint gender");
      const long long jointAge = in.Integer("joint age", 2);
      bool nameless = false;
      const int jointSmoker = in.Character("joint smoker", &nameless);
      // The name is the rest of the smoker's line, whatever its length.
      const std::string name = nameless ? std::string() : in.TakeLine(0, CBridgeCaseData::kNameField);
      if (jointAge < 0 || jointAge > 99)
        in.Refuse(kMsgOldJointAge, line, "joint age", std::to_string(jointAge) + " (0 to 99)");
      if (jointGender != 'F' && jointGender != 'M')
        in.Refuse(kMsgOldJointGender, line, "joint gender", Shown(jointGender) + " ('M' or 'F')");
      if (jointSmoker != 'Y' && jointSmoker != 'N')
        in.Refuse(kMsgOldJointClass, line, "joint smoker", Shown(jointSmoker) + " ('Y' or 'N')");
      BRIDGE_INSURED& insured = c.m_Insureds[k];
      insured.m_nAge = static_cast<BYTE>(jointAge);
      insured.m_nGender = jointGender == 'M' ? 1 : 0;
      insured.m_nClass = jointSmoker == 'Y' ? 1 : 0;
      insured.m_strName = AsName(name).c_str();
      insured.m_dFace = face;
    }
    c.m_nInsuredCount = 2;
  }

  // Fields 20 to 23.
  const int exemptLine = in.NextLine();
  const int exempt = in.Character("exempt");
  const int maskLine = in.Line();
  const std::string conceptMask = in.TakeLine(18);
  const std::string path = in.TakeLine(254);
  {
    std::size_t i = 0;
    while (i < conceptMask.size() && IsBlank(static_cast<unsigned char>(conceptMask[i]))) ++i;
    std::size_t end = i + (i < conceptMask.size() && conceptMask[i] == '+' ? 1 : 0);
    while (end < conceptMask.size() && IsDigit(static_cast<unsigned char>(conceptMask[end]))) ++end;
    long long mask = 0;
    if (!TextReader::ToInteger(conceptMask.substr(i, end - i), mask) || mask < 0 || mask > 0xFFFFFFFFLL)
      in.Refuse(kMsgOldNotReadable, maskLine, "concept mask", Quoted(conceptMask) + " is not a 32-bit number");
    c.m_dwConceptMask1 = static_cast<DWORD>(mask);
  }
  if (exempt != 'Y' && exempt != 'N') in.Refuse(kMsgOldExempt, exemptLine, "exempt", Shown(exempt) + " ('Y' or 'N')");
  c.m_bExempt = exempt == 'Y' ? 1 : 0;
  // A path that is empty or begins with a blank means the library beside the program.
  std::string library = UpToNul(path);
  if (!library.empty() && IsBlank(static_cast<unsigned char>(library[0]))) library.clear();
  while (!library.empty() && IsBlank(static_cast<unsigned char>(library.back()))) library.pop_back();
  c.m_strWithdrawalLibPath = library.c_str();

  // Field 24: the old column mask.
  const int columnMaskLine = in.NextLine();
  const long long oldMask = in.Integer("column mask", 0);
  if (oldMask < 0 || oldMask > 4095)
    in.Refuse(kMsgOldColumnMask, columnMaskLine, "column mask", std::to_string(oldMask) + " (0 to 4095)");
  const DWORD mask = ConvertColumnMask(static_cast<DWORD>(oldMask));
  if ((mask & CBridgeCaseData::kRequiredColumns) != CBridgeCaseData::kRequiredColumns)
    in.Refuse(kMsgMissingColumns, columnMaskLine, "column mask",
              std::to_string(oldMask) + " converts to " + std::to_string(mask) + ", which lacks the required bits " +
                  std::to_string(CBridgeCaseData::kRequiredColumns & ~mask));
  c.m_dwColumnMask = mask;

  // The columns are indexed by year: a count beyond them is refused before any is read.
  if (years < 1 || years > CL_VALUES::kYears)
    in.Refuse(kMsgBadYears, yearsLine, "years", std::to_string(years) + " (1 to " + std::to_string(CL_VALUES::kYears) + ")");
  c.m_nYears = static_cast<BYTE>(years);

  // Field 25: the yearly values. The years after the case's last one hold nothing of it.
  for (int y = 0; y < CL_VALUES::kYears; ++y)
    for (int col = 0; col < CBridgeCaseData::kColumns; ++col) {
      double value = 0.0;
      if (y < years && (mask & (1u << col)) != 0) {
        const int line = in.NextLine();
        const std::string text = in.TakeNumber(0, true);
        if (!TextReader::ToDecimal(text, value)) {
          const std::string where = "year " + std::to_string(y + 1) + ", column " + std::to_string(col);
          in.Refuse(kMsgOldColumns, line, where.c_str(),
                    text.empty() && in.Peek() == kEnd ? std::string("the file ends here") : "no number here");
        }
      }
      if (y < years && col == 11) value = c.m_Insureds[0].m_dFace;
      c.SetScheduleValue(col, y, value);
    }

  // The premium years end with the last year that has a premium.
  int premiumYears = static_cast<int>(years);
  while (premiumYears > 0 && c.GetScheduleValue(0, premiumYears - 1) == 0.0) --premiumYears;
  c.m_nPremiumYears = static_cast<BYTE>(premiumYears);

  c.AnalyseLoadedData();
}
