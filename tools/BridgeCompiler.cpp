// Compiles a readable case (UTF-8 YAML, see data/sample/Bridge.yaml) into a binary bridge
// file. Every problem is reported as "file:line: problem" and the output is left as it was.
//   finovar_bridge_compiler SOURCE.yaml OUTPUT
#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/casedata/BridgeMessages.h"
#include "app/casedata/CBridgeCaseData.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/Cp1252.h"

namespace {

// Thrown at the first problem found and caught in main, so one run reports one problem and stops.
struct SourceError {
  int line;  // 1-based; 0 for the file as a whole
  std::string problem;
};

// yaml-cpp counts lines from 0 and gives -1 to a node with no place in the source: the first line
// becomes 1, and a node without a position becomes 0.
int LineOf(const YAML::Node& node) { return node.Mark().line >= 0 ? node.Mark().line + 1 : 0; }

// The case with columns of its own: the compiler needs no installed tables.
class CompiledCase : public CBridgeCaseData {
 public:
  // The base reaches its columns through pointers, which are aimed here at arrays inside this same
  // object. A memberwise copy would keep pointing at the first object's columns, so main builds a
  // separate CompiledCase for reading back.
  CompiledCase() {
    for (int c = 0; c < kColumns; ++c) m_pColumns[c] = &m_columns[c];
  }

 private:
  CL_VALUES m_columns[kColumns];
};

// Holds no state. Its methods turn a missing key, a wrong type or a value out of range into a
// SourceError that carries the line of the node at fault, so Compile can use each result without
// checking it again.
class Reader {
 public:
  YAML::Node Need(const YAML::Node& map, const char* key, const char* where = "") {
    if (!map.IsMap()) throw SourceError{LineOf(map), std::string(where) + " must be a mapping"};
    // The map is const, so looking up an absent key gives a node that tests false instead of
    // adding an entry.
    YAML::Node node = map[key];
    if (!node) throw SourceError{LineOf(map), std::string("missing key \"") + key + "\"" + where};
    return node;
  }

  // Converts a scalar and rewords yaml-cpp's failure with the name of the value. T also picks the
  // wording through Kind, so a new T that is not a whole number needs its own branch there.
  template <typename T>
  T As(const YAML::Node& node, const char* what) {
    try {
      // Thrown only to reach the catch below, so a list, a mapping or a null gets the same kind of
      // message as a bad scalar: "age: [1, 2]" reports that age "[...]" is not a whole number.
      if (!node.IsScalar()) throw YAML::Exception(node.Mark(), "not a scalar");
      return node.as<T>();
    } catch (const YAML::Exception&) {
      throw SourceError{LineOf(node), std::string(what) + ": \"" + Text(node) + "\" is not " + Kind<T>()};
    }
  }

  double Number(const YAML::Node& map, const char* key) { return As<double>(Need(map, key), key); }

  // Both bounds are allowed values. The number is read as long long and checked before it is
  // narrowed, because callers cast the result to BYTE: an age of 300 would otherwise be stored as
  // 44.
  int Integer(const YAML::Node& map, const char* key, int lo, int hi) {
    YAML::Node node = Need(map, key);
    long long v = As<long long>(node, key);
    if (v < lo || v > hi)
      throw SourceError{LineOf(node), std::string(key) + ": " + std::to_string(v) + " is outside " +
                                          std::to_string(lo) + ".." + std::to_string(hi)};
    return static_cast<int>(v);
  }

  // One of the listed names; its index.
  int Choice(const YAML::Node& map, const char* key, const std::vector<std::string>& names) {
    YAML::Node node = Need(map, key);
    std::string value = As<std::string>(node, key);
    // The position in the list is the value that gets stored. The match is exact, case included:
    // "male" gives 1 from kGenders, while "Male" falls through to the error that lists the names.
    for (std::size_t i = 0; i < names.size(); ++i)
      if (value == names[i]) return static_cast<int>(i);
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    throw SourceError{LineOf(node), std::string(key) + ": \"" + value + "\" is not one of: " + list};
  }

  // A text for a fixed field of the bridge file, in Windows-1252.
  std::string Field(const YAML::Node& map, const char* key, int width) {
    YAML::Node node = Need(map, key);
    // A key with nothing after it is a null in YAML, not an empty text. It is taken as "" here
    // because As would refuse it; the key itself must still be present.
    std::string utf8 = node.IsNull() ? std::string() : As<std::string>(node, key);
    std::string bytes = Utf8ToCp1252(utf8);
    // Converting back and comparing finds any character that did not survive the first conversion,
    // whatever Utf8ToCp1252 put in its place.
    if (Cp1252ToUtf8(bytes) != utf8)
      throw SourceError{LineOf(node), std::string(key) + ": \"" + utf8 + "\" has characters outside Windows-1252"};
    // Measured after the conversion, so an accented letter that takes two bytes in UTF-8 counts
    // once. One byte of the field is kept back: a width of 10 allows 9 characters.
    if (static_cast<int>(bytes.size()) > width - 1)
      throw SourceError{LineOf(node), std::string(key) + ": longer than " + std::to_string(width - 1) + " characters"};
    // "Ann " is refused, but a text that is one single space passes.
    if (bytes.size() >= 2 && bytes.back() == ' ')
      throw SourceError{LineOf(node), std::string(key) + ": ends in a space, which readers refuse"};
    return bytes;
  }

  // Runs before the keys of a mapping are read, so a misspelt key is reported by its own name and
  // line rather than as the correct key missing from the mapping.
  void OnlyKeys(const YAML::Node& map, const std::set<std::string>& keys) {
    for (const auto& entry : map) {
      std::string key = entry.first.as<std::string>();
      if (keys.count(key) == 0) throw SourceError{LineOf(entry.first), "unknown key \"" + key + "\""};
    }
  }

 private:
  static std::string Text(const YAML::Node& node) {
    return node.IsScalar() ? node.Scalar() : (node.IsSequence() ? "[...]" : node.IsMap() ? "{...}" : "");
  }
  template <typename T>
  static const char* Kind() {
    if constexpr (std::is_same_v<T, double>) return "a number";
    else if constexpr (std::is_same_v<T, bool>) return "true or false";
    else if constexpr (std::is_same_v<T, std::string>) return "a text";
    else return "a whole number";
  }
};

// In this list and the four after it the order is data: Choice returns the index and Compile
// stores it in the case. Inserting or sorting names would change the meaning of every source that
// uses them.
const std::vector<std::string> kGenders = {"female", "male"};
const std::vector<std::string> kClasses = {"non-smoker", "smoker"};
const std::vector<std::string> kProductTypes = {"universal life", "T100", "T100 with side fund", "participating",
                                                "term"};
const std::vector<std::string> kDeathBenefits = {"level", "increasing with fund value",
                                                 "increasing with fund value plus more",
                                                 "increasing with no fund value"};
const std::vector<std::string> kPolicyTypes = {"single life", "joint first-to-die", "joint second-to-die",
                                               "multiple lives"};
// The index here is both the bit in the column mask and the column number given to
// SetScheduleValue, so "acb" is bit 5 and column 5.
const std::vector<std::string> kColumnNames = {"premium",           "surrender_value",   "fund_value",
                                               "death_benefit",     "insurance_cost",    "acb",
                                               "ncpi",              "withdrawal",        "withdrawal_2",
                                               "segregated_fund_1", "segregated_fund_2", "column_11"};

// Where in the source a refusal of the bridge reader points.
std::map<int, const char*> RefusalKeys() {
  // Several ids share a key because a refusal carries only its id: a bad age of the main insured
  // can be placed at main_insured, but not at the age line inside it.
  return {{kMsgBadAge, "main_insured"},         {kMsgBadGender, "main_insured"},
          {kMsgBadClass, "main_insured"},       {kMsgBadProductType, "product_type"},
          {kMsgBadDBType, "death_benefit"},     {kMsgTermNotLevel, "death_benefit"},
          {kMsgBadExempt, "exempt"},            {kMsgBadYears, "years"},
          {kMsgBadPremiumYears, "premium_years"}, {kMsgBadBandCount, "bands"},
          {kMsgBadPolicyType, "policy_type"},   {kMsgSingleLifeInsureds, "insureds"},
          {kMsgBadInsuredCount, "insureds"},    {kMsgBadInsuredAge, "insureds"},
          {kMsgBadInsuredGender, "insureds"},   {kMsgBadInsuredClass, "insureds"},
          {kMsgInsuredFace, "insureds"},        {kMsgSingleLifeMismatch, "insureds"},
          {kMsgMissingColumns, "columns"},      {kMsgBadColumnMask, "columns"},
          {kMsgWithdrawalsInDeposit, "schedule"}};
}

// Fills the case in source order and throws at the first problem, which leaves it partly filled;
// main then drops it. Some checks depend on values read earlier: premium_years on years, and the
// schedule on years, the age and the columns.
void Compile(const YAML::Node& root, CompiledCase& c) {
  Reader r;
  if (!root.IsMap()) throw SourceError{LineOf(root), "the case must be a mapping of keys"};
  r.OnlyKeys(root, {"product_name", "client_name", "agent_name", "format_code", "main_insured", "face_amount",
                    "tax_rate", "case_rate", "case_amount", "product_type", "death_benefit", "exempt",
                    "policy_type", "concept_mask_1", "concept_mask_2", "withdrawal_library", "bands",
                    "insureds", "years", "premium_years", "columns", "schedule"});
  c.m_strProductName = r.Field(root, "product_name", CBridgeCaseData::kNameField).c_str();
  c.m_strClientName = r.Field(root, "client_name", CBridgeCaseData::kNameField).c_str();
  c.m_strAgentName = r.Field(root, "agent_name", CBridgeCaseData::kNameField).c_str();
  c.m_nFormatCode = static_cast<BYTE>(r.Integer(root, "format_code", 0, 255));

  YAML::Node main = r.Need(root, "main_insured");
  r.OnlyKeys(main, {"gender", "age", "class"});
  c.m_nGender = static_cast<BYTE>(r.Choice(main, "gender", kGenders));
  c.m_nAge = static_cast<BYTE>(r.Integer(main, "age", 0, 99));
  c.m_nClass = static_cast<BYTE>(r.Choice(main, "class", kClasses));

  c.m_dFaceAmount = r.Number(root, "face_amount");
  c.m_dTaxRate = r.Number(root, "tax_rate");
  c.m_dCaseRate = r.Number(root, "case_rate");
  c.m_dCaseAmount = r.Number(root, "case_amount");
  c.m_nProductType = r.Choice(root, "product_type", kProductTypes);
  c.m_nDBType = r.Choice(root, "death_benefit", kDeathBenefits);
  // yaml-cpp also reads yes/no and on/off as a bool; the case stores 1 or 0.
  c.m_bExempt = r.As<bool>(r.Need(root, "exempt"), "exempt") ? 1 : 0;
  c.m_nPolicyType = r.Choice(root, "policy_type", kPolicyTypes);
  // The masks have no range check beyond what fits a DWORD. yaml-cpp accepts hexadecimal, so 0x21
  // is read as 33.
  c.m_dwConceptMask1 = r.As<DWORD>(r.Need(root, "concept_mask_1"), "concept_mask_1");
  c.m_dwConceptMask2 = r.As<DWORD>(r.Need(root, "concept_mask_2"), "concept_mask_2");
  c.m_strWithdrawalLibPath = r.Field(root, "withdrawal_library", CBridgeCaseData::kPathField).c_str();

  YAML::Node bands = r.Need(root, "bands");
  if (!bands.IsSequence() || bands.size() < 1 || bands.size() > CBridgeCaseData::kBands)
    throw SourceError{LineOf(bands), "bands: a list of 1 to 5 bands"};
  c.m_nBandCount = static_cast<BYTE>(bands.size());
  for (std::size_t k = 0; k < bands.size(); ++k) {
    r.OnlyKeys(bands[k], {"from_year", "rate"});
    c.m_Bands[k].m_nFromYear = static_cast<BYTE>(r.Integer(bands[k], "from_year", 0, 99));
    c.m_Bands[k].m_dRate = r.Number(bands[k], "rate");
    // Strictly increasing: from-years 0, 10, 30 pass, while 0, 10, 10 is refused at the third
    // band. The first band need not start at 0.
    if (k > 0 && c.m_Bands[k].m_nFromYear <= c.m_Bands[k - 1].m_nFromYear)
      throw SourceError{LineOf(bands[k]), "bands: from-years must increase"};
  }

  YAML::Node insureds = r.Need(root, "insureds");
  if (!insureds.IsSequence() || insureds.size() < 1 || insureds.size() > CBridgeCaseData::kInsureds)
    throw SourceError{LineOf(insureds), "insureds: a list of 1 to 5 insureds"};
  c.m_nInsuredCount = static_cast<BYTE>(insureds.size());
  for (std::size_t k = 0; k < insureds.size(); ++k) {
    const YAML::Node& in = insureds[k];
    r.OnlyKeys(in, {"name", "age", "class", "gender", "face"});
    BRIDGE_INSURED& insured = c.m_Insureds[k];
    insured.m_strName = r.Field(in, "name", CBridgeCaseData::kNameField).c_str();
    insured.m_nAge = static_cast<BYTE>(r.Integer(in, "age", 0, 99));
    insured.m_nClass = static_cast<BYTE>(r.Choice(in, "class", kClasses));
    insured.m_nGender = static_cast<BYTE>(r.Choice(in, "gender", kGenders));
    insured.m_dFace = r.Number(in, "face");
  }

  c.m_nYears = static_cast<BYTE>(r.Integer(root, "years", 1, CL_VALUES::kYears));
  // The upper limit is the year count stored just above, so years must be read first. With 20
  // years, 0 to 20 premium years are accepted.
  c.m_nPremiumYears = static_cast<BYTE>(r.Integer(root, "premium_years", 0, c.m_nYears));

  YAML::Node columns = r.Need(root, "columns");
  if (!columns.IsSequence()) throw SourceError{LineOf(columns), "columns: a list of column names"};
  // Keeps the columns in the order the source names them, which is the order of the values in each
  // schedule row. The mask cannot serve for that, since it only records which columns are present.
  std::vector<int> order;
  c.m_dwColumnMask = 0;
  for (const YAML::Node& name : columns) {
    std::string n = r.As<std::string>(name, "columns");
    int index = -1;
    for (std::size_t i = 0; i < kColumnNames.size(); ++i)
      if (kColumnNames[i] == n) index = static_cast<int>(i);
    if (index < 0) throw SourceError{LineOf(name), "columns: unknown column \"" + n + "\""};
    // A repeated name would leave the mask unchanged but add a second value to each row, with the
    // later one overwriting the earlier.
    if (c.m_dwColumnMask & (1u << index)) throw SourceError{LineOf(name), "columns: \"" + n + "\" twice"};
    // Premium (0) and acb (5) together give 1 + 32 = 33.
    c.m_dwColumnMask |= 1u << index;
    order.push_back(index);
  }

  YAML::Node schedule = r.Need(root, "schedule");
  if (!schedule.IsSequence() || schedule.size() != c.m_nYears)
    throw SourceError{LineOf(schedule), "schedule: one row per year, " + std::to_string(c.m_nYears) + " rows"};
  for (std::size_t y = 0; y < schedule.size(); ++y) {
    const YAML::Node& row = schedule[y];
    // With the columns premium and acb a row has four entries, such as [1, 45, 10000, 9000].
    if (!row.IsSequence() || row.size() != order.size() + 2)
      throw SourceError{LineOf(row), "schedule: a row holds the year, the age and " + std::to_string(order.size()) +
                                         " values"};
    // Year and age are not stored from the rows. They are compared with the expected values, so a
    // row left out, doubled or moved is caught at its own line.
    if (r.As<long long>(row[0], "year") != static_cast<long long>(y + 1))
      throw SourceError{LineOf(row[0]), "schedule: expected year " + std::to_string(y + 1)};
    // The first row has the main insured's own age: for age 45, year 1 expects 45 and year 2
    // expects 46.
    if (r.As<long long>(row[1], "age") != static_cast<long long>(c.m_nAge + y))
      throw SourceError{LineOf(row[1]), "schedule: expected age " + std::to_string(c.m_nAge + y)};
    // Values start at the third entry. If the source lists acb before premium, order is {5, 0} and
    // the first value goes to column 5.
    for (std::size_t k = 0; k < order.size(); ++k)
      c.SetScheduleValue(order[k], static_cast<int>(y), r.As<double>(row[k + 2], kColumnNames[order[k]].c_str()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE.yaml OUTPUT\n", argv[0]);
    return 2;
  }
  const std::string source = argv[1];
  YAML::Node root;
  CompiledCase c;
  try {
    root = YAML::LoadFile(source);
    // Everything up to the opening of the output works in memory, so a source that fails to
    // compile never touches the output file.
    Compile(root, c);
    // The reader of the program has the last word: what it refuses is refused here.
    CMemFile file;
    {
      // The block closes the archive before the file is rewound; bytes still in its buffer would
      // otherwise be missing when the record is read back.
      CArchive ar(&file, CArchive::store);
      c.SerializeRecord(ar);
    }
    file.SeekToBegin();
    // Loaded into a fresh case, so nothing left from compiling can hide a value that the record
    // does not carry. It is used for the check alone; the bytes written out are those stored from
    // c.
    CompiledCase back;
    try {
      CArchive ar(&file, CArchive::load);
      back.SerializeRecord(ar);
    } catch (const CFINOVARException& e) {
      auto keys = RefusalKeys();
      auto it = keys.find(e.GetMessageId());
      int line = it != keys.end() && root[it->second] ? LineOf(root[it->second]) : 0;
      throw SourceError{line, "the program would refuse this case (" + std::to_string(e.GetMessageId()) +
                                  "): " + Cp1252ToUtf8(FormatBridgeMessage(e.GetMessageId(), "").GetString())};
    }

    CAtomicFile out;
    CFileException error(CFileException::none, 0, argv[2]);
    if (!out.Open(argv[2], CFile::modeCreate | CFile::modeWrite, &error)) throw error;
    // Commit comes last, once the whole record has been handed over. An exception on the way
    // leaves the block without it.
    out.Write(file.Data().data(), static_cast<UINT>(file.Data().size()));
    out.Commit();
  } catch (const YAML::Exception& e) {
    // The mark is counted from 0 like a node's, and a file that cannot be opened has line -1,
    // printed as 0. msg is used because what() would repeat the position in its own format.
    std::fprintf(stderr, "%s:%d: %s\n", source.c_str(), e.mark.line + 1, e.msg.c_str());
    return 1;
  } catch (const SourceError& e) {
    std::fprintf(stderr, "%s:%d: %s\n", source.c_str(), e.line, e.problem.c_str());
    return 1;
  } catch (const CException& e) {
    // Names the output rather than the source, since this is where a failure to open or write it
    // arrives.
    std::fprintf(stderr, "%s: %s\n", argv[2], e.Describe().c_str());
    return 1;
  }
  return 0;
}
