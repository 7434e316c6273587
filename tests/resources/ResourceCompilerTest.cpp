// The resource compiler from script to blocks and back, and the two language libraries as
// the program loads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/casedata/BridgeMessages.h"
#include "platform/Cp1252.h"
#include "platform/win/Resources.h"
#include "tools/rc/ResourceScript.h"

namespace {

// Scripts given by name, as the compiler would read them from disk.
std::map<std::string, std::string>& Files() {
  // One map for the whole process: entries outlive the test that made them, so a test must write
  // the files it needs and not count on an empty map.
  static std::map<std::string, std::string> files;
  return files;
}
std::string ReadFake(const std::string& path, bool* ok) {
  // An unknown path clears the flag and gives empty text. The broken scripts below rely on this to
  // get their "cannot read" messages.
  auto it = Files().find(path);
  *ok = it != Files().end();
  return *ok ? it->second : std::string();
}

// A bad script leaves here as a ResourceScriptError, which the callers catch. The script's own
// path matters twice: includes are looked up beside it, so "ids.h" is found as "mem/ids.h", and
// error messages start from "test.rc".
std::vector<CompiledResource> Compile(const std::string& text) {
  ResourceScriptOptions options;
  options.readFile = ReadFake;
  return CompileResourceScript(text, "mem/test.rc", options);
}

// Gives the first match in the compiler's order; language 0 accepts any language. The pointer goes
// into the caller's vector and is good only while that vector lives unchanged. Null means no
// match, and resources known by name all have to be told apart by other means, since the name is
// not compared.
const CompiledResource* Find(const std::vector<CompiledResource>& rs, WORD type, WORD id, WORD language = 0) {
  for (const auto& r : rs)
    if (r.type == type && r.id == id && (language == 0 || r.language == language)) return &r;
  return nullptr;
}

TEST(ResourceCompiler, ADialogComesBackAsWritten) {
  // The value in parentheses has to be evaluated as an expression: the CONTROL line's IDC_AGE must
  // come out as 1203.
  Files()["mem/ids.h"] = "#define IDD_FORM 110\n#define IDC_AGE (1203)\n";
  // This fragment is pulled in between BEGIN and END of the dialog and uses HEADING, which the
  // including script defines. So it proves that defines reach into an included file and that an
  // include may stand in the middle of a resource.
  Files()["mem/fields.rc"] = "    CONTROL HEADING, 1401, \"HStat\", 0, 5, 139, 305, 10\n";
  const auto rs = Compile(R"(
#include "ids.h"
#define HEADING "Illustration Information"
LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_CAN
IDD_FORM DIALOG 0, 0, 315, 253
STYLE DS_CONTROL | WS_CHILD
FONT 8, "MS Sans Serif"
BEGIN
    CONTROL "%ns|0;99|", IDC_AGE, "HSpin", WS_TABSTOP, 120, 75, 30, 12
    EDITTEXT 1201, 20, 50, 130, 12, ES_AUTOHSCROLL | WS_DISABLED | NOT WS_TABSTOP
    LTEXT "&Left:", -1, 14, 22, 50, 8
#include "fields.rc"
END
)");
  ASSERT_EQ(rs.size(), 1u);
  EXPECT_EQ(rs[0].language, kLangEnglishCanada);  // (4 << 10) | 9
  auto t = DecodeDialog(rs[0].data.data(), rs[0].data.size());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->cx, 315);
  EXPECT_EQ(t->cy, 253);
  EXPECT_EQ(t->style, static_cast<DWORD>(DS_CONTROL | WS_CHILD));
  EXPECT_EQ(t->fontFace, "MS Sans Serif");
  // Three controls stand in the script itself and the fourth comes from fields.rc.
  ASSERT_EQ(t->items.size(), 4u);
  // After the id come style, extended style and the rectangle. The script names WS_TABSTOP alone;
  // WS_CHILD and WS_VISIBLE are added by the compiler.
  const DialogItem age{"HSpin", "%ns|0;99|", 1203, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 120, 75, 30, 12};
  EXPECT_EQ(t->items[0], age);
  // EDITTEXT's defaults (left, border, tab stop, child, visible), one added, one removed.
  EXPECT_EQ(t->items[1].className, "EDIT");
  // WS_TABSTOP is missing because NOT took it out of the defaults, and ES_LEFT does not show
  // because its value is 0.
  EXPECT_EQ(t->items[1].style, static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | WS_DISABLED));
  // The id must survive encoding with its sign: -1 may not come back as 65535.
  EXPECT_EQ(t->items[2].id, -1);
  EXPECT_EQ(t->items[2].style, static_cast<DWORD>(WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP));
  EXPECT_EQ(t->items[3].text, "Illustration Information");  // from the fragment and the text define
  EXPECT_EQ(t->items[3].id, 1401);
}

TEST(ResourceCompiler, MenusAcceleratorsToolbarsStringsAndVersion) {
  Files()["mem/pic.svg"] = "<svg/>";
  // The script is three literals joined. The raw one ends after Caf, an ordinary one supplies the
  // bytes C3 A9, and a second raw one goes on with the closing quote. Inside a raw literal the
  // escapes would stay as backslashes and letters, and string 63 would not test the conversion
  // from UTF-8.
  const auto rs = Compile(R"(
150 MENU
BEGIN
  POPUP "&Setup"
  BEGIN
    MENUITEM "&Chart...\tCtrl+C", 32781
    MENUITEM SEPARATOR
    MENUITEM "Recent File", 57616, GRAYED
    MENUITEM "&Status Bar", 59393, CHECKED
  END
END
IDR_GRID MENU BEGIN MENUITEM "X", 1 END
150 ACCELERATORS
BEGIN
  "C", 32781, VIRTKEY, CONTROL
  VK_F1, 57669, VIRTKEY, SHIFT
  "^Z", 57643
  "1", 33100, VIRTKEY, ALT
END
150 TOOLBAR 28, 27
BEGIN
  BUTTON 57600
  SEPARATOR
  BUTTON 57609
END
STRINGTABLE
BEGIN
  169 "\""
  61216 "The value for the \"Exempt\" field"
  62 "a\nb"
  63 "Caf)" "\xC3\xA9" R"("
END
150 BITMAP "pic.svg"
1 VERSIONINFO
 FILEVERSION 1,0,0,1
 PRODUCTVERSION 6,0,0,1
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904b0"
    BEGIN
      VALUE "InternalName", "FINOVARForWin32"
    END
  END
  BLOCK "VarFileInfo" BEGIN VALUE "Translation", 0x409, 1200 END
END
)");
  const auto* menu = Find(rs, RT_MENU, 150);
  ASSERT_NE(menu, nullptr);
  auto m = DecodeMenu(menu->data.data(), menu->data.size());
  ASSERT_TRUE(m);
  ASSERT_EQ(m->items.size(), 1u);
  EXPECT_EQ(m->items[0].flags, static_cast<UINT>(MF_POPUP));
  // The separator counts as an item, so three commands and one separator make four children.
  ASSERT_EQ(m->items[0].children.size(), 4u);
  EXPECT_EQ(m->items[0].children[0].text, "&Chart...\tCtrl+C");
  EXPECT_EQ(m->items[0].children[1].flags, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(m->items[0].children[2].flags, static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(m->items[0].children[3].flags, static_cast<UINT>(MF_CHECKED));
  // A name that no #define gives a number is the resource's name.
  bool named = false;
  // Such a resource has id 0, so it has to be looked for by type and name instead of through Find.
  for (const auto& r : rs) named |= r.type == RT_MENU && r.name == "IDR_GRID" && r.id == 0;
  EXPECT_TRUE(named);

  auto a = DecodeAccelerators(Find(rs, RT_ACCELERATOR, 150)->data.data(), Find(rs, RT_ACCELERATOR, 150)->data.size());
  ASSERT_TRUE(a);
  // Entries keep the script's order. "^Z" has no options in the script, yet it must come back as a
  // virtual key with Ctrl, in the same form as the "C" entry that spells out both.
  const std::vector<Accelerator> keys = {{FVIRTKEY | FCONTROL, 'C', 32781},
                                         {FVIRTKEY | FSHIFT, VK_F1, 57669},
                                         {FVIRTKEY | FCONTROL, 'Z', 57643},
                                         {FVIRTKEY | FALT, '1', 33100}};
  EXPECT_EQ(a->entries, keys);

  auto tb = DecodeToolbar(Find(rs, RT_TOOLBAR, 150)->data.data(), Find(rs, RT_TOOLBAR, 150)->data.size());
  ASSERT_TRUE(tb);
  EXPECT_EQ(tb->buttonWidth, 28);
  // A separator is stored as command 0 in its place, so the positions of the buttons around it can
  // be read from the list.
  EXPECT_EQ(tb->commands, (std::vector<UINT>{57600, 0, 57609}));

  // Each string is a resource of its own under its string id, and its block is the bare text
  // without a terminator. The "(none)" marks a missing string, which an empty result could not.
  auto text = [&](WORD id) {
    const auto* r = Find(rs, RT_STRING, id);
    return r ? std::string(r->data.begin(), r->data.end()) : std::string("(none)");
  };
  EXPECT_EQ(text(169), "\"");
  EXPECT_EQ(text(61216), "The value for the \"Exempt\" field");
  EXPECT_EQ(text(62), "a\nb");
  EXPECT_EQ(text(63), "Caf\xE9");  // UTF-8 in the script, Windows-1252 in the library

  // The block holds the picture file's bytes unchanged, although the script's keyword is BITMAP.
  EXPECT_EQ(std::string(Find(rs, RT_BITMAP, 150)->data.begin(), Find(rs, RT_BITMAP, 150)->data.end()), "<svg/>");
  auto v = DecodeVersion(Find(rs, RT_VERSION, 1)->data.data(), Find(rs, RT_VERSION, 1)->data.size());
  ASSERT_TRUE(v);
  EXPECT_EQ(v->fileVersion[0], 1);
  EXPECT_EQ(v->productVersion[0], 6);
  // The block name 040904b0 and the Translation value both say 0x409 here, so this check does not
  // tell which of the two the field is taken from.
  EXPECT_EQ(v->language, 0x409);
  ASSERT_NE(v->Find("InternalName"), nullptr);
  EXPECT_EQ(*v->Find("InternalName"), "FINOVARForWin32");
}

TEST(ResourceCompiler, BrokenScriptsSayWhereAndWhy) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"100 DIALOG 0, 0, 10, 10\nBEGIN\n  CONTROL \"x\", 1, \"HSpin\", 0, 1, 2, 3, 4\n", "missing END"},
      {"STRINGTABLE\nBEGIN\n 1 \"open\n", "test.rc:3: line break inside a string"},
      {"100 DIALOG 0, 0, 10, 10\nSTYLE NO_SUCH_STYLE\nBEGIN\nEND\n", "test.rc:2: unknown name NO_SUCH_STYLE"},
      {"100 WIDGET\n", "unknown resource type WIDGET"},
      {"STRINGTABLE BEGIN 1 \"a\" END\nSTRINGTABLE BEGIN 1 \"b\" END\n", "resource defined twice: 1"},
      {"1 BITMAP \"missing.svg\"\n", "cannot read the picture missing.svg"},
      {"1 ACCELERATORS BEGIN \"a\", 5, ASCII, VIRTKEY END\n", "either ASCII or VIRTKEY"},
      {"#include \"nothere.h\"\n", "cannot read the include file nothere.h"},
      {"\n#include \"loop.h\"\n", "test.rc:2: #include nested too deeply"},
  };
  // The file includes itself without a guard, so nothing but the compiler's depth limit ends it.
  // The define is repeated with the same value on each round, and that must not be reported in
  // place of the nesting.
  Files()["mem/loop.h"] = "#define IDD_LOOP 5\n#include \"loop.h\"\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    try {
      // Coming back without an exception is the failure here, hence the unconditional one that
      // follows.
      Compile(c.script);
      ADD_FAILURE() << "compiled";
    } catch (const ResourceScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Every parenthesis, sign or NOT is a level of the expression reader: a long run of them
// is refused on its line instead of running the stack out; a sensible nesting still reads.
TEST(ResourceCompiler, DeeplyNestedExpressionsAreRefusedOnTheirLine) {
  struct Case {
    const char* open;
    const char* close;
    int depth;
    const char* message;  // empty: compiles to id 7
  };
  const Case cases[] = {
      {"(", ")", 200000, "test.rc:3: expression nested too deeply"},
      {"-", "", 200000, "test.rc:3: expression nested too deeply"},
      {"NOT (", ")", 200000, "test.rc:3: expression nested too deeply"},
      {"(", ")", 20, ""},
      {"- -", "", 10, ""},
  };
  for (const Case& c : cases) {
    std::string expression;
    // Opening and closing parts are repeated equally often: "(" and ")" with a depth of 2 would
    // give ((7)). For the minus signs the closing part is empty.
    for (int i = 0; i < c.depth; ++i) expression += c.open;
    expression += "7";
    for (int i = 0; i < c.depth; ++i) expression += c.close;
    const std::string script = "STRINGTABLE\nBEGIN\n " + expression + " \"text\"\nEND\n";
    SCOPED_TRACE(std::string(c.open) + " x " + std::to_string(c.depth));
    const std::string message = c.message;
    try {
      const auto rs = Compile(script);
      // Both ways out are checked against the case: compiling is wrong when a message is expected,
      // and an exception is wrong when none is. Searching for an empty message succeeds at once,
      // so an unexpected exception is reported a single time.
      EXPECT_TRUE(message.empty()) << "compiled";
      EXPECT_NE(Find(rs, RT_STRING, 7), nullptr);
    } catch (const ResourceScriptError& e) {
      EXPECT_FALSE(message.empty()) << e.what();
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST(ResourceFormats, CutOrForeignBlocksAreRefused) {
  DialogTemplate t;
  // The item has a class, a text and numbers, so the cuts below fall inside fields of different
  // kinds.
  t.items.push_back({"EDIT", "x", 1, 0, 0, 1, 2, 3, 4});
  ResourceBlob b = EncodeDialog(t);
  EXPECT_TRUE(DecodeDialog(b.data(), b.size()));
  // Tries every proper beginning of the block, from no bytes at all to one byte short. A decoder
  // that skips a length check before a single read would be caught at that cut.
  for (std::size_t cut = 0; cut < b.size(); ++cut) EXPECT_FALSE(DecodeDialog(b.data(), cut)) << cut;
  ResourceBlob m = EncodeMenu({});
  // The decoder gets bytes and a length but no resource type, so it must tell from the contents
  // that the block is not its own.
  EXPECT_FALSE(DecodeDialog(m.data(), m.size()));  // a menu is not a dialog
  // One extra zero byte is enough: a block is accepted only when decoding uses it up exactly.
  b.push_back(0);
  EXPECT_FALSE(DecodeDialog(b.data(), b.size()));  // nor is a dialog with bytes left over
}

// --- the compiled libraries -------------------------------------------------------------

class LanguageLibrary : public ::testing::Test {
 protected:
  // The libraries are loaded once and shared by all tests of the fixture, which read from them and
  // change nothing. A failed load leaves a null handle and is not reported here; the first test
  // asserts on both.
  static void SetUpTestSuite() {
    english = LoadLibraryA("English");
    french = LoadLibraryA("French");
  }
  static void TearDownTestSuite() {
    FreeLibrary(english);
    FreeLibrary(french);
  }
  // Copies the text out as it is stored, in Windows-1252, so French results need Cp1252ToUtf8
  // before they are compared with literals in this source. The "(missing)" keeps an absent id
  // apart from a string that is empty.
  static std::string Text(HINSTANCE module, UINT id) {
    CString s;
    return LoadResourceString(module, id, s) ? std::string(s.GetString()) : std::string("(missing)");
  }
  static inline HINSTANCE english = nullptr;
  static inline HINSTANCE french = nullptr;
};

TEST_F(LanguageLibrary, BothLoadAndExportTheirExitProcedureAsOrdinalOne) {
  ASSERT_NE(english, nullptr) << "libEnglish.so in the program folder";
  ASSERT_NE(french, nullptr);
  for (HINSTANCE m : {english, french}) {
    // MAKEINTRESOURCE puts the number 1 where a name would go, which asks for the export by
    // ordinal. The cast gives the untyped address the signature it is called with.
    auto wep = reinterpret_cast<int (*)(int)>(GetProcAddress(m, MAKEINTRESOURCE(1)));
    ASSERT_NE(wep, nullptr);
    // Ordinal and name must lead to the same address, so that it makes no difference which one a
    // caller uses.
    EXPECT_EQ(reinterpret_cast<FARPROC>(wep), GetProcAddress(m, "WEP"));
    EXPECT_EQ(wep(0), 1);
  }
}

TEST_F(LanguageLibrary, ConceptFormHoldsTheCommonFieldsWhereTheWorkedExampleSaysSo) {
  auto t = LoadDialogTemplate(english, 110);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->cx, 315);
  EXPECT_EQ(t->cy, 253);
  EXPECT_EQ(t->fontFace, "MS Sans Serif");
  EXPECT_EQ(t->fontSize, 8);
  EXPECT_TRUE(t->caption.empty());
  EXPECT_EQ(t->style & (WS_CAPTION | WS_BORDER), 0u);
  struct Field {
    int id;
    const char* cls;
    const char* text;  // null: not checked (plain edits)
    int x, y, cx, cy;
    bool disabled;
  };
  // Positions and sizes are in dialog units. The heading, 1401, starts at 139 of the form's 253
  // units; the space below it is where a concept places controls of its own.
  const Field fields[] = {
      {1200, "EDIT", nullptr, 205, 20, 100, 12, false},
      {1201, "EDIT", nullptr, 20, 50, 130, 12, true},
      {1202, "HSpin", "%bb", 10, 75, 40, 12, false},
      {1203, "HSpin", "%ns|0;99|", 120, 75, 30, 12, false},
      {1204, "HSpin", "%bb", 55, 75, 60, 12, false},
      {1205, "EDIT", nullptr, 50, 115, 100, 12, false},
      {1206, "HEdit_SS", "%cd|0.0;10000000.0|", 250, 35, 55, 12, false},
      {1207, "HEdit_SS", "%pd|0.0;99.0|", 275, 50, 30, 12, false},
      {1208, "HSpin", "%ns|0;100|", 275, 65, 30, 12, false},
      {1209, "HSpin", "%bb", 252, 80, 53, 12, false},
      {1210, "HSpin", "%bb", 275, 95, 30, 12, false},
      {1211, "HSpin", "%bb", 260, 110, 45, 12, false},
      {1400, "HStat", "[];[192,192,192];OK1", 5, 5, 150, 25, false},
      {1401, "HStat", "Illustration Information", 5, 139, 305, 10, false},
  };
  for (const Field& f : fields) {
    SCOPED_TRACE(f.id);
    // Items are found by id, so the order of the controls in the template is not checked here.
    auto it = std::find_if(t->items.begin(), t->items.end(), [&](const DialogItem& i) { return i.id == f.id; });
    ASSERT_NE(it, t->items.end());
    EXPECT_EQ(it->className, f.cls);
    // The guard is needed: comparing a std::string with a null pointer is undefined.
    if (f.text) {
      EXPECT_EQ(it->text, f.text);
    }
    EXPECT_EQ(it->x, f.x);
    EXPECT_EQ(it->y, f.y);
    EXPECT_EQ(it->cx, f.cx);
    EXPECT_EQ(it->cy, f.cy);
    EXPECT_EQ((it->style & WS_DISABLED) != 0, f.disabled);
  }
  // Labels 1300 to 1311: outside-library statics, empty but for 1311, ten units high.
  for (int id = 1300; id <= 1311; ++id) {
    auto it = std::find_if(t->items.begin(), t->items.end(), [&](const DialogItem& i) { return i.id == id; });
    ASSERT_NE(it, t->items.end()) << id;
    EXPECT_EQ(it->className, "HStat");
    // The eleven labels from 1300 to 1310 are empty in the template; 1311 alone has a text.
    EXPECT_EQ(it->text, id == 1311 ? "[Black]" : "");
    EXPECT_EQ(it->cy, 10);
  }
}

TEST_F(LanguageLibrary, EveryDialogOfTheTableIsThereWithItsSizeAndCaption) {
  struct Dlg {
    UINT id;
    const char* caption;
    int cx, cy;
  };
  // An empty caption is an expectation too: the dialog must have none.
  const Dlg dialogs[] = {
      {100, "", 231, 113}, {142, "New", 260, 172}, {143, "Paragraph", 185, 112}, {145, "Tabs", 186, 119},
      {160, "", 133, 53}, {161, "FINOVAR Chart Setup", 197, 113}, {162, "Chart Options", 255, 77},
      {185, "", 315, 253}, {226, "User Setup", 393, 143}, {262, "Ledger Shade Colour", 281, 130},
      {273, "", 187, 79}, {2000, "Select Directory", 187, 138},
  };
  for (const Dlg& d : dialogs) {
    SCOPED_TRACE(d.id);
    auto t = LoadDialogTemplate(english, d.id);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->caption, d.caption);
    EXPECT_EQ(t->cx, d.cx);
    EXPECT_EQ(t->cy, d.cy);
  }
  const UINT forms[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 117, 118, 119, 120,
                        121, 122, 123, 124, 125, 126, 127, 128, 237, 238, 239, 240, 241, 242, 243};
  // Concepts with fields of their own add their controls and labels (and buttons): how many,
  // by form.
  const std::map<UINT, std::size_t> ownItems = {
      {127, 26},  // RP_ER
      {239, 26},  // RP_SR
      {120, 21},  // PM_RM, with its button
      {121, 12},  // PM_IR
      {104, 2},   // TP_CG: the exemption and its label
      {101, 19},  // EP_II: nine fields, their labels and its button
      {112, 4},   // CI_SD: two fields and their labels
      {126, 4},   // MI_SD: the same two fields and labels
      {237, 21},  // the four CI_CAB concepts' form, with its button
      {109, 14},  // RP_TS
      {108, 16},  // RP_RC
      {238, 22},  // RP_SD
      {102, 10},  // EP_IS
      {123, 10},  // CG_CI
      {124, 10},  // CG_IA
      {103, 12},  // EP_IA
      {122, 12},  // CG_CA
      {117, 6},   // CI_LC
      {118, 20},  // CI_IA
      {105, 20},  // RP_IG
      {107, 18},  // RP_ST
      {106, 24},  // RP_IR
      {128, 26},  // RP_CR
      {240, 16},  // TP_AP: eight fields and their labels
      {242, 16},  // WN_PE: the same as TP_AP
      {119, 10},  // PM_AM: the investment mix
      {125, 2},   // MI_IR: the solved-rate choice
      {241, 20},  // WN_SD: three boxes, five radio buttons, seven fields and five labels
      {243, 14},  // WN_CI: the investment mix, the option age and the discount rate
  };
  for (UINT id : forms) {
    auto t = LoadDialogTemplate(english, id);
    ASSERT_TRUE(t) << id;
    EXPECT_EQ(t->cx, 315) << id;
    // Forms 110 and 111 have no entry because they hold nothing but the common fields. The count()
    // has to come first, as at() throws for a missing key.
    const std::size_t own = ownItems.count(id) != 0 ? ownItems.at(id) : 0;
    // Form 104 must thus have 28 items and form 127 must have 52. A control added to a form needs
    // its number in the table above raised as well.
    EXPECT_EQ(t->items.size(), 26u + own) << id;  // 12 fields, 12 labels, title and heading
  }
  // The buttons of the shell's own dialogs are the outside library's, naming their pictures.
  auto chooser = LoadDialogTemplate(english, 142);
  // Id 1 is IDOK, the button that Enter presses by default.
  auto ok = std::find_if(chooser->items.begin(), chooser->items.end(), [](const DialogItem& i) { return i.id == 1; });
  ASSERT_NE(ok, chooser->items.end());
  EXPECT_EQ(ok->className, "HButt");
  EXPECT_EQ(ok->text, "441;OK;OK1:OK2");
  auto chart = LoadDialogTemplate(english, 185);
  // A class name in braces is the CLSID of an ActiveX control. Using at() turns an empty template
  // into an exception instead of a read past the end.
  EXPECT_EQ(chart->items.at(0).className, "{608E8B11-3690-11D1-8FD4-00AA00BD091C}");
  EXPECT_EQ(chart->items.at(0).id, 1115);
}

TEST_F(LanguageLibrary, RetirementFundingFormsCarryTheirControlsWithTheirFormatTexts) {
  // From control id to class name and format text. The format texts are no wording for the user:
  // both forms must carry them identically in English and in French.
  const std::map<int, std::pair<std::string, std::string>> controls = {
      {1212, {"HEdit_SS", "%cd|0.0|"}},      {1213, {"HEdit_SS", "%pd|0.0|"}}, {1214, {"HSpin", "%ns|0;100|"}},
      {1215, {"HSpin", "%ns|0;100|"}},       {1216, {"HEdit_SS", "%pd|-5.00,5.00|"}},
      {1217, {"HEdit_SS", "%pd|0.0|"}},      {1218, {"HEdit_SS", "%pd|0.0|"}}, {1219, {"HEdit_SS", "%pd|0.0|"}},
      {1220, {"HEdit_SS", "%pd|0.0|"}},      {1221, {"HEdit_SS", "%pd|0.0|"}}, {1222, {"HSpin", "%bb"}},
      {1223, {"HComb", "%84%ss%nbHComb"}}, {1224, {"HSpin", "%ns"}}};
  for (HINSTANCE module : {english, french})
    for (UINT id : {127u, 239u}) {
      SCOPED_TRACE(id);
      auto t = LoadDialogTemplate(module, id);
      ASSERT_TRUE(t);
      for (const auto& entry : controls) {
        const int control = entry.first;
        const auto& kind = entry.second;
        auto item = std::find_if(t->items.begin(), t->items.end(), [&](const DialogItem& i) { return i.id == control; });
        ASSERT_NE(item, t->items.end()) << control;
        EXPECT_EQ(item->className, kind.first) << control;
        EXPECT_EQ(item->text, kind.second) << control;
        // A control's label has its id plus 100: 1212 goes with 1312 and 1224 with 1324.
        auto label = std::find_if(t->items.begin(), t->items.end(), [&](const DialogItem& i) { return i.id == control + 100; });
        EXPECT_NE(label, t->items.end()) << control;
        // Inside the form, below its heading.
        EXPECT_GT(item->y, 139) << control;
        EXPECT_LE(item->x + item->cx, 315) << control;
        // A combo box's height in a template takes in its dropped list, so the closed box is
        // measured as 12 units instead. Other controls count with their full height.
        EXPECT_LE(item->y + (kind.first == "HComb" ? 12 : item->cy), 253) << control;
      }
    }
}

TEST_F(LanguageLibrary, ChartCommandReadsDifferentlyInTheTwoMenusAndOnlyCtrlCIsBound) {
  // A lambda cannot name itself, so it is handed in as the last argument, and the return type is
  // written out because the recursion needs it. The search goes into submenus but never returns a
  // popup itself. The result points into the searched template, which must stay alive while it is
  // used.
  auto find = [](const std::vector<MenuItem>& items, UINT id, auto& self) -> const MenuItem* {
    for (const MenuItem& m : items) {
      if (m.id == id && !(m.flags & MF_POPUP)) return &m;
      if (const MenuItem* c = self(m.children, id, self)) return c;
    }
    return nullptr;
  };
  auto m150 = LoadMenuTemplate(english, 150);
  auto m153 = LoadMenuTemplate(english, 153);
  ASSERT_TRUE(m150 && m153);
  // Asserted first because the next line reads through the same pointer.
  ASSERT_NE(find(m150->items, 32781, find), nullptr);
  EXPECT_EQ(find(m150->items, 32781, find)->text, "&Chart...\tCtrl+C");
  EXPECT_EQ(find(m153->items, 32781, find)->text, "&Graphics Applications...\tCtrl+G");
  EXPECT_EQ(m150->items.size(), 4u);  // File, View, Setup, Help
  EXPECT_EQ(m153->items.size(), 6u);  // with Edit and Format
  EXPECT_EQ(m153->items[1].text, "&Edit");
  EXPECT_EQ(m153->items[3].text, "F&ormat");
  // The grid kit's menu by name: menu 153 without the object commands and Format.
  auto grid = LoadMenuTemplate(english, 0, "IDR_GRID");
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->items.size(), 5u);
  // The search covers all submenus, so null means that the command is nowhere in the menu.
  EXPECT_EQ(find(grid->items, 57857, find), nullptr);
  EXPECT_EQ(find(grid->items, 57860, find), nullptr);
  EXPECT_NE(find(grid->items, 57643, find), nullptr);
  EXPECT_TRUE(LoadMenuTemplate(french, 0, "idr_grid"));  // names compare without regard to case
  auto acc = LoadAcceleratorTable(english, 150);
  ASSERT_TRUE(acc);
  int ctrlC = 0, ctrlG = 0;
  for (const Accelerator& a : acc->entries) {
    // The flags must match exactly, so Ctrl+Shift+C would not be counted. For G below, any
    // combination with Ctrl counts, which makes that check the stricter one: no key of the table
    // may look like the Ctrl+G that menu 153 shows.
    if (a.flags == (FVIRTKEY | FCONTROL) && a.key == 'C') {
      ++ctrlC;
      EXPECT_EQ(a.command, 32781);
    }
    if ((a.flags & FCONTROL) && a.key == 'G') ++ctrlG;
  }
  EXPECT_EQ(ctrlC, 1);
  EXPECT_EQ(ctrlG, 0);
  EXPECT_EQ(acc->entries.size(), 27u);
}

TEST_F(LanguageLibrary, BothCarryTheClassLibrarysPrintPreviewKeys) {
  // Page Down and Page Up turn the preview's pages, Esc closes it.
  const AcceleratorTable keys{{{FVIRTKEY, VK_NEXT, 58114}, {FVIRTKEY, VK_PRIOR, 58115}, {FVIRTKEY, VK_ESCAPE, 58112}}};
  for (HINSTANCE m : {english, french}) {
    auto table = LoadAcceleratorTable(m, 30997);
    ASSERT_TRUE(table) << (m == english ? "English" : "French");
    // Compares whole tables, so an additional key or another order fails as well.
    EXPECT_EQ(*table, keys);
    // Like the class library's other resources it is in English (United States).
    auto block = FindResourceBytes(m, RT_ACCELERATOR, 30997);
    ASSERT_TRUE(block);
    // This holds for the French library too: its copy is also marked as United States English.
    EXPECT_EQ(block->language, kLangEnglishUS);
  }
}

TEST_F(LanguageLibrary, FileDialogTitleIsTheProgramsOwnWithTheClassLibrarysKeptBeside) {
  EXPECT_EQ(Text(english, 61440), "Open a Concept");
  // Two strings share id 61440 and differ in language. The plain lookup above must choose the
  // program's text, and naming the language here reaches the other one, which would otherwise stay
  // hidden.
  auto classLibrary = FindResourceBytes(english, RT_STRING, 61440, nullptr, kLangEnglishUS);
  ASSERT_TRUE(classLibrary);
  // A raw string block has no terminator, so the text must be built from pointer and size.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(classLibrary->data), classLibrary->size), "Open");
  EXPECT_EQ(Text(english, 61445), "Close print preview mode\nCancel Preview");
}

TEST_F(LanguageLibrary, StringsAreExactlyTheProgramsTexts) {
  // Compared byte for byte: doubled and trailing spaces, as at the end of 61204, are part of the
  // text. In command strings such as 57600 the part before the line break is the status bar's
  // prompt and the part after it the button's tip.
  const std::pair<UINT, const char*> texts[] = {
      {100, "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
      {169, "\""},
      {150, "FINOVAR\nFINOVAR\n\n\n\n\n\n"},
      {32777, "View the chart for this concept\nChart"},
      {32819, "Automatic"},
      {57600, "Create a new concept illustration\nNew Concept"},
      {59393, "Hide or Unhide the Status Bar"},
      {61204, "The file %s could not be found!  "},
      {61216, "The value for the \"Exempt\" field was not specified correctly.  The correct values are 'Y' for exempt, and 'N' for non-exempt."},
      {61236, "The bridge file that you are trying to load does not have the correct file size.  FINOVAR/2000 bridge files must be exactly 10329 bytes, as specified in the instructions."},
      {61237, "ERROR: The bridge file contains one or more string fields that have trailing spaces.  All strings in the bridge file  must be NULL terminated and must NOT have trailing spaces."},
      {61239, "ERROR: Bridge file contains withdrawals specified during deposit years."},
      {61985, "New"},
      {61992, "Create"},
      {62005, "Cancel"},
      {62065, "Illustration Information"},
      {62067, "&Calculate Insurance Premium"},
      {62073, "The table data for this concept has been successfully saved to disk.  To reload it at a later date, go to the table tab and click on the Open button, or select File-->Open from the File menu,"},
      {62080, "'Income to' year must be <= LEA"},
      {62081, "The page header and footer take up more than the whole page. They have been cut to leave room for the illustration, so some of their lines may be missing from the printed pages."},
  };
  for (const auto& [id, text] : texts) EXPECT_EQ(Text(english, id), text) << id;
  // The bridge-file readers' whole range is there, 61215 and 61217 excepted.
  for (UINT id = 61204; id <= 61239; ++id) {
    if (id == 61215 || id == 61217) continue;
    EXPECT_NE(Text(english, id), "(missing)") << id;
  }
}

TEST_F(LanguageLibrary, FrenchHasTheSameIdsWithFrenchTexts) {
  // A sample for the wording: each id must exist in French and differ from English, which catches
  // entries copied over untranslated. The loop further down compares the ids of both libraries in
  // full.
  const UINT strings[] = {100, 116, 32777, 57600, 61204, 61239, 61440, 61985, 62065, 62080, 62081};
  for (UINT id : strings) {
    const std::string en = Text(english, id), fr = Text(french, id);
    EXPECT_NE(fr, "(missing)") << id;
    EXPECT_NE(fr, en) << id;
  }
  EXPECT_EQ(Cp1252ToUtf8(Text(french, 62065)), "Renseignements sur l'illustration");
  EXPECT_EQ(Cp1252ToUtf8(Text(french, 61440)), "Ouvrir un concept");
  // The é is the single byte E9 in the library and two bytes in this source, so without the
  // conversion the texts could not be equal.
  EXPECT_EQ(Cp1252ToUtf8(Text(french, 57600)), "Créer une nouvelle illustration de concept\nNouveau concept");
  // Every string, dialog, menu and picture id of one library is in the other.
  for (WORD type : {RT_STRING, RT_DIALOG, RT_MENU, RT_ACCELERATOR, RT_TOOLBAR, RT_BITMAP, RT_ICON, RT_CURSOR}) {
    // Runs through all 16-bit ids from 1. The counter has to be wider than a WORD, which would
    // wrap to 0 after 65535 and never end the loop. Resources known by name, such as IDR_GRID, are
    // not reached this way.
    for (UINT id = 1; id < 65536; ++id) {
      const bool en = FindResourceBytes(english, type, id).has_value();
      const bool fr = FindResourceBytes(french, type, id).has_value();
      // Reports differences alone, with the side that has the id, instead of an expectation for
      // each of the half million combinations.
      if (en != fr) ADD_FAILURE() << "type " << type << " id " << id << (en ? " only in English" : " only in French");
    }
  }
  auto fm = LoadMenuTemplate(french, 150);
  ASSERT_TRUE(fm);
  EXPECT_EQ(fm->items[0].text, "&Fichier");
  auto fd = LoadDialogTemplate(french, 161);
  EXPECT_EQ(Cp1252ToUtf8(fd->caption), "Configuration des graphiques FINOVAR");
}

TEST_F(LanguageLibrary, ToolbarsPicturesAndVersion) {
  auto tb = LoadToolbarTemplate(english, 150);
  ASSERT_TRUE(tb);
  EXPECT_EQ(tb->buttonWidth, 28);
  EXPECT_EQ(tb->buttonHeight, 27);
  // Zeros are separators: three buttons, two, and two. The order is the order on the bar, so
  // moving a button changes this list.
  EXPECT_EQ(tb->commands, (std::vector<UINT>{57600, 57601, 57603, 0, 57609, 57607, 0, 57669, 32790}));
  auto fb = LoadToolbarTemplate(english, 153);
  ASSERT_TRUE(fb);
  EXPECT_EQ(fb->buttonWidth, 24);
  EXPECT_EQ(fb->commands, (std::vector<UINT>{32797, 32798, 32799, 32823, 0, 32800, 32802, 32801, 0, 32796}));
  const UINT bitmaps[] = {150, 153, 235, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213,
                          214, 215, 264, 265, 252, 266, 267, 230, 233, 270, 243, 244, 245, 246, 236, 224, 225};
  for (UINT id : bitmaps) {
    // Every bitmap loaded here is a new handle that the test has to delete before going on to the
    // next.
    HBITMAP b = LoadBitmapResource(english, id);
    ASSERT_NE(b, nullptr) << id;
    // The type is RT_BITMAP, but the content must be recognised as SVG.
    EXPECT_EQ(GetBitmapInfo(b)->format, PictureFormat::Svg) << id;
    DeleteBitmap(b);
  }
  for (UINT id : {150u, 261u, 151u, 255u, 256u, 258u}) EXPECT_TRUE(FindResourceBytes(english, RT_ICON, id)) << id;
  EXPECT_TRUE(FindResourceBytes(english, RT_CURSOR, 238));
  auto v = LoadVersionInfo(english);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->language, kLangEnglishUS);
  // The version is a plain array of four words. Copying it into a vector compares the values; two
  // arrays would be compared by address.
  EXPECT_EQ((std::vector<WORD>(v->fileVersion, v->fileVersion + 4)), (std::vector<WORD>{1, 0, 0, 1}));
  EXPECT_EQ((std::vector<WORD>(v->productVersion, v->productVersion + 4)), (std::vector<WORD>{6, 0, 0, 1}));
  EXPECT_EQ(*v->Find("FileDescription"), "FINOVAR/2000 32-bit");
  EXPECT_EQ(*v->Find("ProductName"), "FINOVAR/2000 32-bit");
  EXPECT_EQ(*v->Find("InternalName"), "FINOVARForWin32");
  EXPECT_EQ(*v->Find("OriginalFilename"), "FINOVAR98ForWin32.EXE");
}

}  // namespace

// The bridge readers' messages reach the user from the resource library of the interface
// language; the program's English table (used where no library is loaded) must say the same.
TEST_F(LanguageLibrary, BridgeMessagesComeFromTheLibraryInItsLanguage) {
  ASSERT_NE(english, nullptr);
  ASSERT_NE(french, nullptr);
  // Goes past 61239, the end of the range checked above, and lets the program's table decide: an
  // id without a text there is skipped. A message added to the table within these bounds is
  // therefore checked without a change here, and it needs an entry in both libraries.
  for (int id = 61204; id <= 61244; ++id) {
    const char* table = GetBridgeMessageText(id);
    if (table == nullptr) continue;
    EXPECT_EQ(Text(english, static_cast<UINT>(id)), table) << id;
    EXPECT_NE(Text(french, static_cast<UINT>(id)), "(missing)") << id;
  }
  {
    // Makes the French library the source of messages until the end of this block. The braces
    // matter: they end its effect before the next holder is set up.
    ScopedResourceHandle resources(french);
    EXPECT_EQ(std::string(FormatBridgeMessage(kMsgBadYears, "")), Text(french, kMsgBadYears));
    // The file name is put into the sentence, and the two spaces at the end stay.
    EXPECT_EQ(std::string(FormatBridgeMessage(kMsgFileNotFound, "Z:\\DATA\\BRIDGE.F98")),
              "Le fichier Z:\\DATA\\BRIDGE.F98 est introuvable!  ");
  }
  // With a null handle there is no library to read from, so the text must come from the program's
  // own English table.
  ScopedResourceHandle resources(nullptr);
  EXPECT_EQ(std::string(FormatBridgeMessage(kMsgBadYears, "")), GetBridgeMessageText(kMsgBadYears));
}
