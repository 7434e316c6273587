/*
 * Turns command line arguments into one run of a concept illustration and writes the result as
 * JSON. LedgerMain parses the arguments and hands them to RunLedger, which turns exceptions into
 * refusals around RunChecked. RunChecked builds a private installation (scratch folder, registry,
 * hosts, stores), loads the case, makes a document and its view, sets the record's inputs,
 * validates, calculates, and then prints or saves if asked. Much of the program's state is global,
 * so scoped objects install the run's values and put the earlier ones back in reverse order; their
 * order of declaration matters.
 */
#include "tools/ledger/core/LedgerRunner.h"

#include <sys/stat.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ftw.h>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/InsurerEdition.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/CFINOVARProfile.h"
#include "app/core/IConceptDocHost.h"
#include "app/core/ProductKey.h"
#include "app/core/ProfileDefaults.h"
#include "concepts/framework/CConceptView.h"
#include "platform/win/Resources.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/framework/IllustrationHost.h"
#include "forms/output/CDocTextFile.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "forms/records/CConceptRecord.h"
#include "forms/records/CGXStyle.h"
#include "forms/records/CL_TABLE.h"
#include "forms/stores/AppDirectories.h"
#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "forms/values/CL_VALUES.h"
#include "platform/CException.h"
#include "platform/Cp1252.h"
#include "platform/DosPath.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "resources/resource.h"
#include "tools/ledger/core/Json.h"

namespace {

const char kUsage[] =
    "usage: finovar-ledger --case FILE.f98 --concept CODE [--record FILE.json | --document FILE]\n"
    "                      [--edition NAME] [--data-dir DIR] [--output-language English|French]\n"
    "                      [--setting NAME=VALUE]... [--save FILE] [--pdf FILE]\n";

// The user settings a run may set, with whether they are whole numbers (DWORD values) and
// the key they live in.
struct SettingName {
  const char* name;
  // MakeRunRegistry writes kProfileFont entries under the "Font" subkey and the others directly
  // under the user key.
  int key;
  bool whole;
};
// A setting missing here is refused on the command line. The last column decides both the check in
// ParseLedgerArguments and the registry type in MakeRunRegistry, so the two stay in step.
const SettingName kSettings[] = {
    {"OutputLanguage", kProfileUser, false},  {"CompanyName", kProfileUser, false},
    {"DefaultAgentName", kProfileUser, false}, {"ShowLogo", kProfileUser, false},
    {"CapGainsIncRate", kProfileUser, false}, {"FINOVARChartPrintInColour", kProfileUser, false},
    {"FINOVARChartPrintCharts", kProfileUser, false}, {"Highlight", kProfileUser, true},
    {"RedShade1", kProfileUser, true},        {"RedShade2", kProfileUser, true},
    {"RedShade3", kProfileUser, true},        {"RedShade4", kProfileUser, true},
    {"GreenShade1", kProfileUser, true},      {"GreenShade2", kProfileUser, true},
    {"GreenShade3", kProfileUser, true},      {"GreenShade4", kProfileUser, true},
    {"BlueShade1", kProfileUser, true},       {"BlueShade2", kProfileUser, true},
    {"BlueShade3", kProfileUser, true},       {"BlueShade4", kProfileUser, true},
    {"Size", kProfileFont, true},             {"Weight", kProfileFont, true},
    {"Italic", kProfileFont, true},           {"PitchAndFamily", kProfileFont, true},
    {"FaceName", kProfileFont, false},
};

// Case does not matter, and the result points into the static table, so it stays valid and carries
// the table's own spelling of the name.
const SettingName* FindSetting(const std::string& name) {
  for (const SettingName& s : kSettings)
    if (strcasecmp(s.name, name.c_str()) == 0) return &s;
  return nullptr;
}

bool ParseWhole(const std::string& text, long long low, long long high, long long& value) {
  if (text.empty()) return false;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would
  // otherwise refuse a good number.
  errno = 0;
  char* end = nullptr;
  value = std::strtoll(text.c_str(), &end, 10);
  // The end test refuses trailing characters ("12x"), the errno test a number too long for long
  // long, and the bounds the rest: "-1" parses but fails when low is 0.
  return errno == 0 && end != nullptr && *end == '\0' && value >= low && value <= high;
}

// Also without "." and ".." steps: the engine's folder is trusted only by its plain name.
std::string Absolute(const std::string& path) {
  // An empty path stays empty, because the callers take it to mean that the option was not given.
  if (path.empty()) return path;
  std::string whole = path;
  if (path[0] != '/') {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == nullptr) return path;
    whole = std::string(cwd) + "/" + path;
  }
  // The steps are resolved in the text alone, without looking at the disk: "../d/./a.f98" in
  // /w/run becomes "/w/d/a.f98", even if a folder on the way is a symbolic link.
  std::string normal = std::filesystem::path(whole).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

bool IsFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The installation beside the program; in a build tree the data lies in ../data.
std::string DefaultDataDir() {
  const std::string program = GetProgramDirectory();
  if (IsFile(program + "/FINOVAR.WCT")) return program;
  return program + "/../data";
}

// The nftw callback of both removals. FTW_DEPTH visits the contents before their folder, so remove
// finds each folder already emptied; FTW_PHYS keeps the walk from following links out of the
// scratch folder. A result other than 0 stops the walk.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

// The scratch folder of the run under way. The table code ends the process on a table it
// cannot read, past every destructor: the folder is removed at exit then too.
std::string g_scratchInUse;
void RemoveScratchAtExit() {
  // Empty after an ordinary end of the run, since the destructor has then removed the folder
  // already.
  if (!g_scratchInUse.empty()) ::nftw(g_scratchInUse.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// The run's own folder: its registry hives and its work directory (pages of a print).
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    // TMPDIR counts only as an absolute path; otherwise /tmp is used. The run later changes its
    // current directory, which would give a relative path another meaning.
    std::string pattern = std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/finovar-ledger-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer with its closing
    // zero. On failure m_path stays empty, which RunChecked tests.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data()) != nullptr) m_path = buf.data();
    // The static makes the registration happen once per process, however many runs there are. It
    // comes after the construction of g_scratchInUse, so at exit the handler runs before that
    // string is destroyed.
    static const bool registered = std::atexit(RemoveScratchAtExit) == 0;
    (void)registered;
    // One folder at a time is watched for the exit. A second one made meanwhile is left to its own
    // destructor and must not clear the entry of the first, hence m_bWatched.
    if (g_scratchInUse.empty()) {
      g_scratchInUse = m_path;
      m_bWatched = true;
    }
  }
  ~ScratchFolder() {
    if (!m_path.empty()) ::nftw(m_path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    if (m_bWatched) g_scratchInUse.clear();
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
  bool m_bWatched = false;
};

// The folder's file of that name in any case ("NCPI.FIL" for "ncpi.fil"); empty when none.
std::string FindInFolder(const std::string& folder, const char* name) {
  // With the error code, a folder that cannot be opened gives an empty loop and so the same empty
  // result as a missing file.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (strcasecmp(entry.path().filename().c_str(), name) == 0 && entry.is_regular_file(ec)) return entry.path().string();
  return {};
}

// Every box the run would have shown, answered with its first button.
class CollectedMessages : public IMessageBoxes {
 public:
  int Show(const std::string& text, const std::string&, UINT type) override {
    texts.push_back(text);
    // The reply follows from the box type alone, so a run never waits for a user.
    return DefaultReply(type);
  }
  void Beep(UINT) override {}
  std::vector<std::string> texts;
};

// What the concept documents and views ask of the program: the run's settings, English
// messages, no window.
class LedgerHost : public IConceptDocHost, public IConceptViewHost, public ILanguageQuestions {
 public:
  explicit LedgerHost(CFINOVARProfile& profile) : m_profile(profile) {}
  CFINOVARProfile* GetProfile() override { return &m_profile; }
  void SetMainWindowTitle(const char*) override {}
  bool IsMainWindowMaximized() const override { return false; }
  double GetCapGainsIncRate() const override {
    // The rate is read from the profile at each call, with the program's default text when the run
    // sets none.
    return ParseCapGainsIncRate(
        m_profile.GetProfileString(kProfileUser, "CapGainsIncRate", ProfileDefaults::kCapGainsIncRate));
  }
  bool IsFrenchOutput() const override { return m_profile.IsFrenchOutput() != FALSE; }
  bool IsFrenchUI() const override { return false; }

 private:
  CFINOVARProfile& m_profile;
};

// The composer's host of a run: the pages go to the run's own folder, never to the data
// directory the run works in; the settings are the defaults of a fresh installation in the
// run's edition, and no status dialog is shown.
class LedgerIllustrationHost : public IIllustrationHost {
 public:
  LedgerIllustrationHost(std::string work, std::string data) : m_work(std::move(work)), m_data(std::move(data)) {}
  std::string GetWorkDirectory() const override { return m_work; }
  std::string GetDataDirectory() const override { return m_data; }
  CIllustrationSettings GetSettings() const override {
    CIllustrationSettings settings;
    // The edition is the one in force at the time of the call, which RunChecked installs through
    // ScopedInsurerEdition.
    settings.insurerEdition = GetInsurerEdition() != InsurerEdition::Generic;
    return settings;
  }
  std::string GetText(const char* section, int index) const override {
    // Needs an installed concept view host; RunChecked installs it before this host.
    return GetConceptViewHost().GetText(section, index).ToStdString();
  }
  std::unique_ptr<IIllustrationStatusWindow> CreateStatusWindow() override { return nullptr; }

 private:
  std::string m_work, m_data;
};

// Remembers the host found at construction and puts it back at the end, so scopes may nest as long
// as they end in reverse order.
class ScopedDocHost {
 public:
  explicit ScopedDocHost(IConceptDocHost* host) : m_pPrevious(GetConceptDocHost()) { SetConceptDocHost(host); }
  ~ScopedDocHost() { SetConceptDocHost(m_pPrevious); }
  ScopedDocHost(const ScopedDocHost&) = delete;
  ScopedDocHost& operator=(const ScopedDocHost&) = delete;

 private:
  IConceptDocHost* m_pPrevious;
};

// The program's documentation paragraphs for the run, put back when the run ends.
class ScopedDocTextFile {
 public:
  explicit ScopedDocTextFile(CDocTextFile* file) : m_pPrevious(g_pDocTextFile) {
    // A null file changes nothing: the paragraphs already installed stay in use.
    if (file != nullptr) g_pDocTextFile = file;
  }
  ~ScopedDocTextFile() { g_pDocTextFile = m_pPrevious; }
  ScopedDocTextFile(const ScopedDocTextFile&) = delete;
  ScopedDocTextFile& operator=(const ScopedDocTextFile&) = delete;

 private:
  CDocTextFile* m_pPrevious;
};

// The case data and projection years of the program, put back when the run ends.
class ScopedCaseData {
 public:
  ScopedCaseData() : m_pPrevious(g_pBridgeInfo), m_years(CL_VALUES::GetProjectionYears()) {}
  // The global is put back in the destructor's body, and owner is destroyed after that body, so
  // g_pBridgeInfo does not point at a freed case in between.
  ~ScopedCaseData() {
    g_pBridgeInfo = m_pPrevious;
    CL_VALUES::SetProjectionYears(m_years);
  }
  ScopedCaseData(const ScopedCaseData&) = delete;
  ScopedCaseData& operator=(const ScopedCaseData&) = delete;
  // Holds the run's case. Whoever replaces it must point g_pBridgeInfo at the new object as well,
  // as RunChecked does after loading.
  std::unique_ptr<CInternalBridgeInfo> owner;

 private:
  CInternalBridgeInfo* m_pPrevious;
  int m_years;
};

// Needed because RunChecked moves the whole process into the data directory. If the directory
// cannot be read at the start, nothing is put back; a failed return at the end is passed over.
class ScopedCurrentDirectory {
 public:
  ScopedCurrentDirectory() {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) != nullptr) m_before = cwd;
  }
  ~ScopedCurrentDirectory() {
    if (!m_before.empty() && chdir(m_before.c_str()) != 0) {
    }
  }
  ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
  ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

 private:
  std::string m_before;
};

bool SetString(HKEY key, const char* name, const std::string& value) {
  // The size of a REG_SZ value counts the closing zero, hence the one added.
  return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}
bool SetWhole(HKEY key, const char* name, DWORD value) {
  return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
         ERROR_SUCCESS;
}

// The run's installation in its own registry: the machine key names the data directory,
// the work directory and the edition; the user key holds the settings of the command line.
bool MakeRunRegistry(const LedgerArguments& args, const std::string& dataDos, const std::string& workDos) {
  // The keys start as null and the steps are chained with &&, so the first failure skips the rest
  // and the loop at the end closes just the keys that were opened. The run's registry directory
  // must be in place before the call.
  HKEY machine = nullptr, user = nullptr, font = nullptr;
  bool ok = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProductKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &machine,
                            nullptr) == ERROR_SUCCESS &&
            RegCreateKeyExA(HKEY_CURRENT_USER, kProductKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &user,
                            nullptr) == ERROR_SUCCESS &&
            RegCreateKeyExA(user, "Font", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &font, nullptr) == ERROR_SUCCESS;
  ok = ok && SetString(machine, "Path", dataDos) && SetString(machine, "ShortPath", workDos) &&
       SetString(machine, "InsurerEdition", InsurerEditionName(InsurerEditionFromName(args.edition.c_str())));
  // A --setting OutputLanguage is written after this and replaces it in the registry; RunChecked
  // applies the option's language once more when the document is there.
  if (ok && !args.outputLanguage.empty()) ok = SetString(user, "OutputLanguage", args.outputLanguage);
  for (const auto& [name, value] : args.settings) {
    if (!ok) break;
    // Not tested for null: the names must come from kSettings, as those stored by
    // ParseLedgerArguments do.
    const SettingName* s = FindSetting(name);
    HKEY key = s->key == kProfileFont ? font : user;
    long long whole = 0;
    // The upper bound is the largest DWORD, 4294967295, so the cast loses nothing. Texts are
    // stored in the code page the program reads, not in the UTF-8 of the command line.
    ok = s->whole ? (ParseWhole(value, 0, 0xFFFFFFFFLL, whole) && SetWhole(key, s->name, static_cast<DWORD>(whole)))
                  : SetString(key, s->name, Utf8ToCp1252(value));
  }
  for (HKEY k : {font, user, machine})
    if (k != nullptr) RegCloseKey(k);
  return ok;
}

std::string Utf8(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }

// A cell as the grid would hand it to the table. With the column's kind: a text as it is,
// a whole number, a number (a rate given as a fraction is typed in percent, so the table's
// own rules run on it). Without it: a text as it is, a number in the shortest text that
// reads back the same.
bool CellText(const JsonValue& cell, const RecordTableColumn* kind, std::string& text, std::string& wanted) {
  // The expected kind goes into wanted before each check, so that SetTableRows can complete its
  // message when the cell is refused.
  if (kind != nullptr) {
    char number[64];
    switch (kind->kind) {
      case RecordTableColumn::Kind::Text:
        wanted = "a text";
        if (cell.GetKind() != JsonValue::Kind::String) return false;
        text = Utf8ToCp1252(cell.GetString());
        return true;
      case RecordTableColumn::Kind::Whole:
        wanted = "a whole number";
        // 3.0 is refused here although its value is whole, because the reader keeps how the number
        // was written.
        if (!cell.IsWhole()) return false;
        text = std::to_string(cell.GetWhole());
        return true;
      case RecordTableColumn::Kind::Number:
      case RecordTableColumn::Kind::Percent:
        wanted = "a number";
        if (cell.GetKind() != JsonValue::Kind::Number) return false;
        // A Percent cell of 0.25 becomes the text "25". Seventeen digits carry a double over
        // without loss.
        std::snprintf(number, sizeof number, "%.17g",
                      kind->kind == RecordTableColumn::Kind::Percent ? cell.GetNumber() * 100.0 : cell.GetNumber());
        text = number;
        return true;
    }
  }
  wanted = "a text or a number";
  if (cell.GetKind() == JsonValue::Kind::String) {
    text = Utf8ToCp1252(cell.GetString());
    return true;
  }
  if (cell.GetKind() != JsonValue::Kind::Number) return false;
  if (cell.IsWhole()) {
    text = std::to_string(cell.GetWhole());
    return true;
  }
  char out[40];
  // 0.1 is done at 15 digits as "0.1", while 0.1 + 0.2 needs all 17, "0.30000000000000004".
  // Seventeen digits read back exactly for any finite double, so the last text is right even
  // without the break.
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(out, sizeof out, "%.*g", digits, cell.GetNumber());
    if (std::strtod(out, nullptr) == cell.GetNumber()) break;
  }
  text = out;
  return true;
}

// Replaces the rows of input table `table` with the rows given, as the data-table tab takes
// them: the entry row shown, then each cell typed and checked in the order written. A row is
// an object of cells by column name (for a table that names its columns) or a list of its
// cells in column order. FALSE with the reason; the rows the table had are gone either way.
bool SetTableRows(const RecordTable& table, const std::string& name, const JsonValue& rows, std::string& error) {
  if (rows.GetKind() != JsonValue::Kind::Array) {
    error = "the table \"" + name + "\" takes a list of rows";
    return false;
  }
  CL_TABLE& t = *table.table;
  if (static_cast<int>(rows.GetItems().size()) > t.GetMaxRows()) {
    error = "the table \"" + name + "\" takes at most " + std::to_string(t.GetMaxRows()) + " rows";
    return false;
  }
  // From here on a refusal leaves the table with the rows taken so far, the last one perhaps
  // partly filled; SetRecordFields then fails too and the run ends.
  t.RemoveRowsFrom(0);
  // Zero for a table without described columns, such as one reached through a Table field; its
  // rows then cannot be objects.
  const int named = static_cast<int>(table.columns.size());
  for (const JsonValue& row : rows.GetItems()) {
    // Taken before the row is added, so it is the index of the entry row that AddRow turns into a
    // real one.
    const int r = t.GetRowCount();
    const bool byName = row.GetKind() == JsonValue::Kind::Object;
    // A row of one cell may be the cell alone.
    const bool alone = row.GetKind() == JsonValue::Kind::String || row.GetKind() == JsonValue::Kind::Number;
    if (!byName && !alone && row.GetKind() != JsonValue::Kind::Array) {
      error = "row " + std::to_string(r + 1) + " of the table \"" + name + "\" is neither an object of cells nor a list";
      return false;
    }
    if (byName && named == 0) {
      error = "the table \"" + name + "\" takes its rows as lists of cells in column order";
      return false;
    }
    // The values read are dropped. The calls stand for the grid drawing the entry row, and so they
    // come before AddRow, as they would on the screen.
    for (int c = 0; c < named; ++c) {
      CGXStyle shown;
      t.GetCellValue(r, c, shown);
    }
    if (!t.CanAddRow() || !t.AddRow()) {
      error = "the table \"" + name + "\" takes no further row";
      return false;
    }
    // The cells in the order written: (column index, value).
    std::vector<std::pair<int, const JsonValue*>> cells;
    if (byName) {
      // With columns A and B, the row {"B": 2, "A": 1} gives the cells (1, 2) and (0, 1), so B is
      // typed first. The order can matter, as each cell is checked against a table that already
      // holds those before it. Names must match exactly, and a repeated name is typed twice, the
      // later value last.
      for (const auto& cell : row.GetMembers()) {
        int index = -1;
        for (int c = 0; c < named; ++c)
          if (table.columns[static_cast<std::size_t>(c)].name == cell.first) index = c;
        if (index < 0) {
          error = "the table \"" + name + "\" has no column \"" + cell.first + "\"";
          return false;
        }
        cells.emplace_back(index, &cell.second);
      }
    } else if (alone) {
      cells.emplace_back(0, &row);
    } else {
      int c = 0;
      // A list cannot skip a column: its first item goes to column 0, the next to column 1, and so
      // on.
      for (const JsonValue& cell : row.GetItems()) cells.emplace_back(c++, &cell);
    }
    for (const auto& [index, value] : cells) {
      // A cell beyond the described columns has no kind; its text then follows from its JSON type,
      // and CheckCell decides whether the table takes it.
      const RecordTableColumn* kind = index < named ? &table.columns[static_cast<std::size_t>(index)] : nullptr;
      const std::string where = (kind != nullptr ? "the column \"" + kind->name + "\"" : "column " + std::to_string(index + 1)) +
                                " of row " + std::to_string(r + 1) + " of the table \"" + name + "\"";
      // This holds for lists as well, so a list that reaches as far as a calculated column is
      // refused; such a row has to be written as an object.
      if (kind != nullptr && kind->calculated) {
        error = where + " is calculated";
        return false;
      }
      std::string text, wanted;
      if (!CellText(*value, kind, text, wanted)) {
        error = where + " takes " + wanted;
        return false;
      }
      // Checked before it is set, as on the tab, so a refused text does not enter the table.
      if (!t.CheckCell(r, index, CString(text.c_str()))) {
        error = where + " refuses \"" + Utf8(text) + "\"";
        return false;
      }
      t.SetCellText(r, index, CString(text.c_str()), nullptr);
    }
  }
  // Done once, after the last row; a refusal returns earlier without it.
  t.Recalculate();
  return true;
}

// Sets the record's inputs by name; FALSE with the reason for anything it cannot set.
bool SetRecordFields(CConceptRecord& record, const JsonValue& inputs, std::string& error) {
  if (inputs.GetKind() != JsonValue::Kind::Object) {
    error = "the record file holds no JSON object (one member per field)";
    return false;
  }
  RecordFieldList fields;
  // The descriptions hold pointers to the record's own members, so the writes below go straight
  // into the record.
  record.DescribeFields(fields);
  RecordTableList tables;
  record.DescribeTables(tables);
  // Members are set in the order of the file, and those before a refused one stay set. RunChecked
  // does not go on with such a record.
  for (const auto& member : inputs.GetMembers()) {
    // Named references, not a structured binding: the checks below capture them.
    const std::string& name = member.first;
    const JsonValue& value = member.second;
    const RecordField* field = nullptr;
    for (const RecordField& f : fields)
      if (f.name == name) field = &f;
    const RecordTable* table = nullptr;
    for (const RecordTable& t : tables)
      if (t.name == name && t.table != nullptr) table = &t;
    // A field wins over a table of the same name. A described table whose pointer is null was
    // passed over above, so its name ends in the refusal below.
    if (field == nullptr && table != nullptr) {
      if (!SetTableRows(*table, name, value, error)) return false;
      continue;
    }
    if (field == nullptr) {
      error = "the record has no field \"" + name + "\"";
      return false;
    }
    // The range is tested on the 64-bit value before any cast: 300 for a Byte field is refused
    // instead of arriving as 44. On failure error is filled and n is left alone.
    auto whole = [&](long long low, long long high, long long& n) {
      if (!value.IsWhole() || value.GetWhole() < low || value.GetWhole() > high) {
        error = "the field \"" + name + "\" takes a whole number from " + std::to_string(low) + " to " +
                std::to_string(high);
        return false;
      }
      n = value.GetWhole();
      return true;
    };
    long long n = 0;
    // The member pointer has no type of its own, so each cast relies on field->type naming the
    // member's real type; a new type needs a case here with its own range.
    switch (field->type) {
      case RecordField::Type::String:
        if (value.GetKind() != JsonValue::Kind::String) {
          error = "the field \"" + name + "\" takes a text";
          return false;
        }
        *static_cast<CString*>(field->member) = CString(Utf8ToCp1252(value.GetString()).c_str());
        break;
      case RecordField::Type::Money:
      case RecordField::Type::Double:
        // Whole numbers pass as well, so an amount may be written as 500 or 500.0.
        if (value.GetKind() != JsonValue::Kind::Number) {
          error = "the field \"" + name + "\" takes a number";
          return false;
        }
        if (field->type == RecordField::Type::Money) static_cast<CMoney*>(field->member)->SetValue(value.GetNumber());
        else *static_cast<double*>(field->member) = value.GetNumber();
        break;
      case RecordField::Type::Byte:
        if (!whole(0, 255, n)) return false;
        *static_cast<BYTE*>(field->member) = static_cast<BYTE>(n);
        break;
      case RecordField::Type::Word:
        if (!whole(0, 65535, n)) return false;
        *static_cast<WORD*>(field->member) = static_cast<WORD>(n);
        break;
      case RecordField::Type::Short:
        if (!whole(-32768, 32767, n)) return false;
        *static_cast<short*>(field->member) = static_cast<short>(n);
        break;
      case RecordField::Type::Long:
        if (!whole(std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max(), n)) return false;
        *static_cast<LONG*>(field->member) = static_cast<LONG>(n);
        break;
      case RecordField::Type::Table:
        // The table is wrapped without columns, so its rows must be lists or single cells, and the
        // text of a cell follows from its JSON type.
        if (!SetTableRows(RecordTable{name, static_cast<CL_TABLE*>(field->member), {}}, name, value, error)) return false;
        break;
    }
  }
  return true;
}

bool ReadText(const std::string& path, std::string& text) {
  // Binary mode keeps the bytes as they are for the strict reader. An empty file counts as read;
  // ParseJson then refuses it.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return !in.bad();
}

const LedgerConcept* FindConcept(const std::string& code, const LedgerEnvironment& environment) {
  // The environment's concepts come first and must match exactly, so one of them can stand in
  // front of a built-in code; the built-in codes match in any case.
  for (const LedgerConcept& c : environment.extraConcepts)
    if (c.code == code) return &c;
  static std::vector<LedgerConcept> own;
  // Filled on first use from the table, which ends at index -1, and unchanged afterwards, so the
  // pointers returned stay valid between calls.
  if (own.empty())
    for (const CONCEPT_ENTRY* row = g_ConceptTable; row->m_nConceptIndex != -1; ++row)
      if (!row->IsEmpty()) own.push_back({g_ConceptCodes[row->m_nConceptIndex], row});
  for (const LedgerConcept& c : own)
    if (strcasecmp(c.code.c_str(), code.c_str()) == 0) return &c;
  return nullptr;
}

// Builds the tree that WriteJson prints and CompareLedgerOutputs compares. Members are compared by
// position, so a change in the order of the Set calls makes stored outputs differ.
JsonValue Output(const std::string& code, int validation, bool calculated, const std::vector<std::string>& messages,
                 const CConceptDoc& doc, const CConceptView& view) {
  JsonValue out = JsonValue::Object();
  const int years = g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nYears : 0;
  out.Set("concept", JsonValue::String(code));
  out.Set("years", JsonValue::Whole(years));
  out.Set("validation", JsonValue::Whole(validation));
  out.Set("calculated", JsonValue::Boolean(calculated));
  JsonValue& texts = out.Set("messages", JsonValue::Array());
  for (const std::string& m : messages) texts.Append(JsonValue::String(Utf8(m)));
  JsonValue& groups = out.Set("groups", JsonValue::Array());
  JsonValue& results = out.Set("results", JsonValue::Object());
  // Without a calculation, "groups" and "results" are still written, but empty, so the outer shape
  // of the output stays the same.
  if (!calculated || doc.m_pOutputDef == nullptr) return out;
  for (int g = 0; g < doc.m_pOutputDef->GetGroupCount(); ++g) {
    const UI_OUTPUTGROUP* group = doc.m_pOutputDef->GetGroup(g);
    JsonValue& item = groups.Append(JsonValue::Object());
    item.Set("group", JsonValue::Whole(g));
    JsonValue& columns = item.Set("columns", JsonValue::Array());
    for (int k = 0; k < group->GetColumnCount(); ++k) {
      const CL_VALUES* column = group->GetColumn(k);
      // A missing column is left out, but the others keep their own index: with column 1 null, the
      // output lists 0 and 2.
      if (column == nullptr) continue;
      JsonValue& c = columns.Append(JsonValue::Object());
      c.Set("column", JsonValue::Whole(k));
      JsonValue& values = c.Set("values", JsonValue::Array());
      for (int y = 0; y < years; ++y) values.Append(JsonValue::Number(column->GetAt(y)));
    }
  }
  ConceptResultList list;
  view.DescribeResults(list);
  // A whole result is rounded and written as a whole number, so a later comparison takes it
  // exactly; the others compare within the tolerance.
  for (const ConceptResult& r : list)
    results.Set(r.name, r.whole ? JsonValue::Whole(static_cast<std::int64_t>(std::llround(r.value)))
                                : JsonValue::Number(r.value));
  return out;
}

// Returns the status along with the message, so a caller can refuse in a single return statement.
int Refuse(std::ostream& err, const std::string& text) {
  err << "finovar-ledger: " << text << "\n";
  return kLedgerRefused;
}

// Refusals return from the middle and leave the undoing to the destructors. A new step that
// changes global state needs a scoped object declared at its place in the order.
int RunChecked(const LedgerArguments& args, std::ostream& out, std::ostream& err,
               const LedgerEnvironment& environment) {
  const LedgerConcept* found = FindConcept(args.conceptCode, environment);
  if (found == nullptr) {
    err << "finovar-ledger: there is no concept \"" << args.conceptCode << "\"\n";
    return kLedgerUsage;
  }
  // The record's inputs are read before anything is loaded: a file that is no JSON is a
  // usage error however good the case is.
  std::optional<JsonValue> inputs;
  // inputs stays without a value when no record file is given; that, not an empty object, is what
  // later skips SetRecordFields.
  if (!args.recordPath.empty()) {
    std::string text, problem;
    if (!ReadText(args.recordPath, text)) {
      err << "finovar-ledger: the record file " << args.recordPath << " cannot be read\n";
      return kLedgerUsage;
    }
    inputs.emplace();
    if (!ParseJson(text, *inputs, problem)) {
      err << "finovar-ledger: the record file " << args.recordPath << " is not JSON (" << problem << ")\n";
      return kLedgerUsage;
    }
  }
  // Made absolute here too, since the default folder may contain "/../data" and RunLedger can be
  // called without the parser.
  const std::string dataDir = Absolute(args.dataDir.empty() ? DefaultDataDir() : args.dataDir);
  if (!IsFolder(dataDir)) return Refuse(err, "the data directory " + dataDir + " does not exist");

  // Declared before the registry and the other scopes, so it is destroyed after them and the
  // folder is still there while they close.
  ScratchFolder scratch;
  if (scratch.Path().empty()) return Refuse(err, "no folder for the run can be made in the temporary directory");
  ScopedRegistryDirectory registry(scratch.Path());
  ScopedAppDirectories directories;
  ScopedDriveMappings drives;
  ScopedCurrentDirectory cwd;
  const std::string dataDos = MapHostToDos(dataDir);
  const std::string workDos = MapHostToDos(scratch.Path());
  // Must come before the profile is opened below, which reads the keys written here.
  if (!MakeRunRegistry(args, dataDos, workDos)) return Refuse(err, "the run's settings cannot be written");
  CFINOVARProfile profile;
  if (!profile.Open(kProductKeyPath)) return Refuse(err, "the run's settings cannot be read");
  LedgerHost host(profile);
  ScopedDocHost docHost(&host);
  ScopedConceptViewHost viewHost(&host);
  ScopedLanguageQuestions languages(&host);
  ScopedInsurerEdition edition(InsurerEditionFromName(args.edition.c_str()));
  CollectedMessages messages;
  // Declared after messages, so the sink is taken out before the list it fills is destroyed.
  ScopedMessageBoxes sink(&messages);
  // Adds the boxes shown so far, one a line, because they usually carry the actual reason when a
  // document is refused.
  auto refusedWithMessages = [&](const std::string& what) {
    std::string text = what;
    for (const std::string& m : messages.texts) text += "\n" + Utf8(m);
    return Refuse(err, text);
  };

  // The three directories end in a backslash and are set before the stores below are opened by
  // bare file name.
  AppDirectories::SetData((dataDos + "\\").c_str());
  // As in the program, one folder is both the program and the data directory (the NCPI table).
  AppDirectories::SetProgram((dataDos + "\\").c_str());
  AppDirectories::SetWork((workDos + "\\").c_str());
  CLayoutFile layouts("FINOVAR.WCR");
  CStringTableFile texts("FINOVAR.WCT");
  if (!layouts.IsOpen()) return Refuse(err, Utf8(layouts.GetErrorText().ToStdString()));
  if (!texts.IsOpen()) return Refuse(err, Utf8(texts.GetErrorText().ToStdString()));
  ScopedInstalledStores stores(&texts, &layouts);
  // The program's own message texts come from its English resource library, beside the
  // runner as beside the program (a run's messages are English).
  struct LanguageLibrary {
    HINSTANCE module = LoadLibraryA("English");
    ~LanguageLibrary() {
      if (module != nullptr) FreeLibrary(module);
    }
  } language;
  if (language.module == nullptr) return Refuse(err, "the language library English cannot be loaded");
  // Declared after language, so the earlier resource handle is back in place before the library is
  // freed.
  ScopedResourceHandle resourceHandle(language.module);
  LedgerIllustrationHost illustrationHost(workDos + "\\", dataDos + "\\");
  ScopedIllustrationHost installedIllustrationHost(&illustrationHost);
  // The documentation paragraphs of a printed illustration, when the installation has them.
  std::unique_ptr<CDocTextFile> paragraphs;
  if (!args.pdfPath.empty() && !FindInFolder(dataDir, "FREEFORM.CTW").empty()) {
    // Paragraphs that cannot be opened do not stop the run: the pointer is reset, and
    // ScopedDocTextFile then leaves the earlier ones installed.
    paragraphs = std::make_unique<CDocTextFile>("FREEFORM", CDocTextFile::kReportLanguage);
    if (!paragraphs->IsOpen()) paragraphs.reset();
  }
  ScopedDocTextFile paragraphsInstalled(paragraphs.get());
  // The texts that follow the output language (the report's captions) are read in it, as
  // the program reads them again when the setting changes.
  if (profile.IsFrenchOutput())
    texts.ReloadLanguage(CStringTableFile::kFrench, CStringTable::kFollowsOutputLanguage);
  // The program runs in its data directory.
  if (chdir(dataDir.c_str()) != 0) return Refuse(err, "cannot make " + dataDir + " the current directory");

  // Every case reads the NCPI table as it is made, and the table code ends the
  // process on one it cannot read: a missing table is said here, and the run ends as any refusal.
  if (FindInFolder(dataDir, "NCPI.FIL").empty())
    return Refuse(err, "the data directory " + dataDir + " has no NCPI table (NCPI.FIL)");
  ScopedCaseData caseData;
  // A document brings its own case; without --case it goes into a case of the run's own.
  caseData.owner = std::make_unique<CInternalBridgeInfo>();
  g_pBridgeInfo = caseData.owner.get();
  if (!args.casePath.empty()) {
    CString error;
    if (!LoadBridgeFileFrom(args.casePath.c_str(), caseData.owner, error))
      return Refuse(err, Utf8(error.ToStdString()));
    // Loading may put another object into owner, so the global is pointed at it again before the
    // years are read through it.
    g_pBridgeInfo = caseData.owner.get();
    CL_VALUES::SetProjectionYears(g_pBridgeInfo->m_nYears);
  }

  // The template of the concept, named as the chooser names it.
  std::vector<std::string> names(kConceptCount);
  auto name = [&names, found](int i) -> const char* {
    // The template receives a pointer into names. The vector has its full size from the start and
    // a filled entry does not change, so the pointer stays valid while names lives. A concept
    // without a text gets the code of this run's concept.
    if (i < 0 || i >= kConceptCount) return "";
    if (names[static_cast<std::size_t>(i)].empty()) {
      names[static_cast<std::size_t>(i)] = GetConceptViewHost().GetText("IDST_WINDOWS_VERSION_TEXT", i).ToStdString();
      if (names[static_cast<std::size_t>(i)].empty()) names[static_cast<std::size_t>(i)] = found->code;
    }
    return names[static_cast<std::size_t>(i)].c_str();
  };
  CConceptDocTemplate tmpl(IDR_MAINFRAME, "CConceptDoc", "CChildFrame", found->row->m_lpszViewClass,
                           found->row->m_nConceptIndex, found->row, name);
  // Declared after the template it points to and before the view made on it, so an early return or
  // an exception destroys view, document and template in that order.
  auto doc = std::make_unique<CConceptDoc>();
  doc->SetDocTemplate(&tmpl);
  if (!args.documentPath.empty()) {
    // A saved document brings its own record; otherwise OnNewDocument makes a fresh one. Either
    // may show boxes, whose texts then go into the refusal.
    if (!doc->OnOpenDocument(args.documentPath.c_str()))
      return refusedWithMessages("the document " + args.documentPath + " is refused");
  } else if (!doc->OnNewDocument()) {
    return refusedWithMessages("no new " + found->code + " illustration can be made");
  }
  std::unique_ptr<CConceptView> view = CreateConceptView(*doc, 0);
  // The inputs are written after this first update, so they are the later word on the record
  // before validation.
  view->OnInitialUpdate();
  if (inputs) {
    std::string problem;
    if (!SetRecordFields(*doc->m_pRecord, *inputs, problem)) {
      // The view is ended before the return because it was made on the document, which is
      // destroyed later.
      view.reset();
      err << "finovar-ledger: " << args.recordPath << ": " << problem << "\n";
      return kLedgerUsage;
    }
  }
  if (!args.outputLanguage.empty()) {
    const bool french = strcasecmp(args.outputLanguage.c_str(), "French") == 0;
    // The record holds the language as a number, 1 for French and 0 for English, apart from the
    // profile setting, so both are brought into line.
    doc->m_pRecord->m_nOutputLanguage = french ? 1 : 0;
    // Opening a document made its saved language the run's (the setting and the texts that
    // follow it); the language asked for on the command line wins over it.
    if ((profile.IsFrenchOutput() != FALSE) != french) {
      profile.WriteProfileString(kProfileUser, "OutputLanguage", french ? "French" : "English");
      texts.ReloadLanguage(french ? CStringTableFile::kFrench : CStringTableFile::kEnglish,
                           CStringTable::kFollowsOutputLanguage);
    }
  }

  int validation = 0;
  bool calculated = false;
  {
    // Collects the numbers of the error texts shown during validation and calculation; the block
    // ends its scope before the output is written.
    ScopedShownErrorMessages shown;
    if (!view->ValidateAll(TRUE)) {
      // A check without a text number of its own (a concept's own box) still stops the run.
      validation = shown.numbers.empty() ? -1 : shown.numbers.front();
    } else {
      // Reached only after validation passes. It can still fail, and the output then has
      // validation 0 with calculated false.
      calculated = view->EnsureCalculated() != FALSE;
    }
  }
  // Written even when validation fails: that is a result of the run, and the status is still
  // kLedgerRan. It goes out before printing and saving, so a refusal there comes after complete
  // JSON.
  out << WriteJson(Output(found->code, validation, calculated, messages.texts, *doc, *view));
  out.flush();

  int status = kLedgerRan;
  if (!args.pdfPath.empty() && environment.printToPdf) {
    std::string problem;
    if (!environment.printToPdf(*view, args.pdfPath, problem)) status = Refuse(err, problem);
  }
  // Skipped when the print was refused, so the first refusal decides the status and no document is
  // written after it.
  if (!args.savePath.empty() && status == kLedgerRan) {
    // Marks where the save begins, so that its refusal quotes only the boxes shown from then on;
    // the earlier ones are already in the output.
    const std::size_t before = messages.texts.size();
    // Asked first so that the refusal can name its reason; the save itself is then not tried.
    if (doc->IsSaveBlocked()) {
      status = Refuse(err, "an illustration of " + found->code +
                               " is not saved while the case names a withdrawal library");
    } else if (!doc->OnSaveDocument(args.savePath.c_str())) {
      std::string text = "the document cannot be saved as " + args.savePath;
      for (std::size_t i = before; i < messages.texts.size(); ++i) text += "\n" + Utf8(messages.texts[i]);
      status = Refuse(err, text);
    }
  }
  // The view is made on the document and so goes first.
  view.reset();
  doc.reset();
  return status;
}

}  // namespace

const char* LedgerUsage() { return kUsage; }

// Fills a local copy and moves it out at the end, so into is untouched when the arguments are
// refused. error must be empty on entry, because the last test takes any text in it as a failure.
int ParseLedgerArguments(const std::vector<std::string>& args, LedgerArguments& into, std::string& error,
                         const LedgerEnvironment& environment) {
  LedgerArguments read;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Stays null for --setting alone, which is handled after its value has been read.
    std::string* target = nullptr;
    if (option == "--case") target = &read.casePath;
    else if (option == "--concept") target = &read.conceptCode;
    else if (option == "--record") target = &read.recordPath;
    else if (option == "--document") target = &read.documentPath;
    else if (option == "--edition") target = &read.edition;
    else if (option == "--data-dir") target = &read.dataDir;
    else if (option == "--output-language") target = &read.outputLanguage;
    else if (option == "--save") target = &read.savePath;
    else if (option == "--pdf") target = &read.pdfPath;
    else if (option != "--setting") {
      error = "unknown option \"" + option + "\"";
      return kLedgerUsage;
    }
    // An empty value counts as missing. That lets an empty field mean "not given" everywhere else,
    // including the test for a repeated option.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = option + " needs a value";
      return kLedgerUsage;
    }
    // Steps over the value, so the loop goes on with the next option.
    const std::string& value = args[++i];
    if (target != nullptr) {
      if (!target->empty()) {
        error = option + " is given twice";
        return kLedgerUsage;
      }
      *target = value;
      continue;
    }
    // The first "=" divides, so "CompanyName=A=B" sets the value "A=B". Without one, or with an
    // unknown name, the option is refused.
    const std::size_t equals = value.find('=');
    const SettingName* setting = equals == std::string::npos ? nullptr : FindSetting(value.substr(0, equals));
    if (setting == nullptr) {
      error = "--setting takes NAME=VALUE with the name of a user setting, not \"" + value + "\"";
      return kLedgerUsage;
    }
    long long whole = 0;
    // Checked here so that a bad number is a usage error before anything is set up;
    // MakeRunRegistry converts the stored text again with the same bounds.
    if (setting->whole && !ParseWhole(value.substr(equals + 1), 0, 0xFFFFFFFFLL, whole)) {
      error = std::string("the setting ") + setting->name + " takes a whole number";
      return kLedgerUsage;
    }
    // Stored under the table's spelling: "highlight=1" is kept as "Highlight". A repeated setting
    // is kept twice, and the later one is written last.
    read.settings.emplace_back(setting->name, value.substr(equals + 1));
  }
  // The chain reports the first problem it finds. A document can take the place of a case, but a
  // record file cannot be combined with a document.
  if (read.conceptCode.empty()) error = "--concept is needed";
  else if (read.casePath.empty() && read.documentPath.empty()) error = "--case is needed";
  else if (!read.recordPath.empty() && !read.documentPath.empty()) error = "--record and --document exclude each other";
  else if (!read.outputLanguage.empty() && strcasecmp(read.outputLanguage.c_str(), "English") != 0 &&
           strcasecmp(read.outputLanguage.c_str(), "French") != 0)
    error = "--output-language takes English or French";
  else if (!read.pdfPath.empty() && !environment.printToPdf)
    error = "PDF output is not available in this build";
  if (!error.empty()) return kLedgerUsage;
  // Done while the current directory is still the caller's, since the run changes it.
  for (std::string* path : {&read.casePath, &read.recordPath, &read.documentPath, &read.dataDir, &read.savePath,
                            &read.pdfPath})
    *path = Absolute(*path);
  // Brings "french" or "FRENCH" to the one spelling that goes into the registry.
  if (!read.outputLanguage.empty())
    read.outputLanguage = strcasecmp(read.outputLanguage.c_str(), "French") == 0 ? "French" : "English";
  into = std::move(read);
  return kLedgerRan;
}

int RunLedger(const LedgerArguments& args, std::ostream& out, std::ostream& err, const LedgerEnvironment& environment) {
  // By the time a handler runs, the scopes of RunChecked have ended: global state is back and the
  // scratch folder has been removed. An exception of any other type passes through to the caller.
  try {
    return RunChecked(args, out, err, environment);
  } catch (const CException& e) {
    // The description is in the program's code page and is converted, unlike what(), which is
    // passed on as it is.
    return Refuse(err, "the run stopped: " + Utf8(e.Describe()));
  } catch (const std::exception& e) {
    return Refuse(err, std::string("the run stopped: ") + e.what());
  }
}

int LedgerMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const LedgerEnvironment& environment) {
  // Help counts only as the sole argument and goes to out with a good status; beside other
  // arguments it is an unknown option.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return kLedgerRan;
  }
  LedgerArguments parsed;
  std::string error;
  // A usage error prints its reason and then the usage to err, so out stays free for the JSON.
  if (ParseLedgerArguments(args, parsed, error, environment) != kLedgerRan) {
    err << "finovar-ledger: " << error << "\n" << kUsage;
    return kLedgerUsage;
  }
  return RunLedger(parsed, out, err, environment);
}
