// The form binder and its field binders over the outside controls, offscreen: one form
// layout with a field of every kind, its texts, and a dialog holding the controls.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CStoreHolds.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"
#include "forms/binders/MakeChoiceMask.h"
#include "forms/binders/UI_BOOLEAN.h"
#include "forms/binders/UI_COMBOBOX.h"
#include "forms/binders/UI_CURRENCY.h"
#include "forms/binders/UI_DOUBLE.h"
#include "forms/binders/UI_FORMSET.h"
#include "forms/binders/UI_LONG.h"
#include "forms/binders/UI_SHORT.h"
#include "forms/binders/UI_TEXT.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "platform/gdi/WinGdi.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/platform/widge32/WidgeFixture.h"
#include "tests/support/StoreBytes.h"
#include "tests/support/TempDir.h"

namespace {

using namespace store_bytes;

// IDD_TEST, field by field (label and help are text indices of ST_IDD_TEST):
//  0 text   active                        label 0, help 1
//  1 short  active, default 65            label 2, help 3
//  2 long   active, default 123456        label 4, help 5
//  3 currency active, default 1000, cents and dollar sign    label 6, help 7
//  4 number active, default 0.05, 2 decimals, percent        label 8, help 9
//  5 list   active, default 1, LIST_SEX, height factor 4     label 10, help 11
//  6 yes/no active, LIST_YESNO, no default flag              label 12, help 13
//  7 short  not active, default 7 but no default flag        label 14, no help
//  8 table  two columns (text, currency)                     caption 15
//  9 kind 12                                                 label 18
// 10 short  active, style 8 (no label)                       label 19
// 11 short  active and disabled, no label text (255)
std::string FormStore() {
  // FieldHead takes kind, flags, label, help and an optional style. Flag 1 says that the stored
  // default counts, 2 that the field is active, 128 that it is disabled. The bytes after the head
  // depend on the kind and must follow it in exactly this order.
  Bytes fields;
  fields.bytes(FieldHead(1, 2, 0, 1)).u8(0);
  fields.bytes(FieldHead(2, 1 | 2, 2, 3)).u16(65);
  fields.bytes(FieldHead(3, 1 | 2, 4, 5)).u32(123456);
  fields.bytes(FieldHead(4, 1 | 2 | 256 | 512, 6, 7)).f64(1000.0);
  fields.bytes(FieldHead(5, 1 | 2 | 256, 8, 9)).u8(2).f64(0.05);
  fields.bytes(FieldHead(6, 1 | 2, 10, 11)).u16(0).u8(4).u8(1).text("LIST_SEX");
  fields.bytes(FieldHead(13, 2, 12, 13)).u8(0).text("LIST_YESNO");
  // The 7 is stored although flag 1 is missing, so a reset can show that the flag decides and not
  // the stored number.
  fields.bytes(FieldHead(2, 0, 14, 255)).u16(7);
  // The fourth byte is the column count, and that many field records follow as columns. They
  // belong to the table: 14 heads are written here, but the form has 12 fields.
  fields.bytes(FieldHead(8, 2, 15, 255)).u8(0).u8(0).u8(0).u8(2).u8(0);
  fields.bytes(FieldHead(1, 0, 16, 255)).u8(0);
  fields.bytes(FieldHead(4, 256, 17, 255)).f64(0.0);
  fields.bytes(FieldHead(12, 2, 18, 255)).u16(0);
  fields.bytes(FieldHead(2, 2, 19, 255, 8)).u16(0);
  fields.bytes(FieldHead(2, 2 | 128, 255, 255)).u16(0);
  // Two text fields around six table fields of one column each: one table too many.
  Bytes tables;
  tables.bytes(FieldHead(1, 2, 0, 1)).u8(0);
  // Each table brings one column record, so the layout counts 8 fields: text at 0, tables at 1 to
  // 6, text at 7.
  for (int t = 0; t < 6; ++t) tables.bytes(FieldHead(8, 2, 15, 255)).u8(0).u8(0).u8(0).u8(1).u8(0).bytes(FieldHead(2, 0, 16, 255)).u16(0);
  tables.bytes(FieldHead(1, 2, 2, 3)).u8(0);
  return LayoutStore({{"IDD_TEST", FormLayout("IDD_TEST", 12, fields)}, {"IDD_SIX_TABLES", FormLayout("IDD_SIX_TABLES", 8, tables)}});
}

std::string TextsStore() {
  // The order matters: the label and help numbers in FormStore index this list, so an insertion in
  // the middle shifts the texts of the fields after it.
  std::vector<std::string> en = {"Name", "Name help", "Age", "Age help", "Count", "Count help", "Amount",
                                 "Amount help", "Rate", "Rate help", "Sex", "Sex help", "Smoker", "Smoker help",
                                 "Hidden", "Table", "Column name", "Column amount", "Twelve", "Unlabelled"};
  std::vector<std::string> fr;
  // The prefix keeps each French text different from its English one at the same index, so a label
  // in the wrong language shows up.
  for (const std::string& t : en) fr.push_back("fr " + t);
  return TextStore({{"ST_IDD_TEST", en, fr},
                    {"LIST_SEX", {"Female", "Male"}, {"Femme", "Homme"}},
                    {"LIST_YESNO", {"No", "Yes"}, {"Non", "Oui"}}});
}

// Each member has the width its field kind writes. hidden follows the smoker byte directly, so a
// control that wrote two bytes into smoker would change hidden as well.
struct TestRecord {
  CString name;
  short age = 0;
  LONG count = 0;
  CMoney amount;
  double rate = 0.0;
  BYTE sex = 0;
  BYTE smoker = 0;
  short hidden = 0;
  short unlabelled = 0;
  short disabled = 0;
};

// Output stays English while the interface is French, so labels or choices chosen by the output
// language would fail the tests.
struct FrenchUI : ILanguageQuestions {
  bool IsFrenchOutput() const override { return false; }
  bool IsFrenchUI() const override { return true; }
};

// What the view's callback sees: (control id, new value as a double).
struct Calls {
  // Static because the callback is a plain function without a context pointer; SetUp clears both
  // members so that tests don't see each other's calls.
  static inline std::vector<std::pair<UINT, double>> seen;
  static inline int answer = 0;
};

// The value comes untyped, so the control id decides how it is read: two bytes for the short, one
// for list and yes/no, four for the long. Currency and number both arrive as doubles.
int Callback(HWND control, UINT id, void* value) {
  EXPECT_EQ(static_cast<UINT>(GetDlgCtrlID(control)), id);
  double v = 0;
  if (id == 1201) v = *static_cast<short*>(value);
  else if (id == 1205 || id == 1206) v = *static_cast<BYTE*>(value);
  else if (id == 1202) v = *static_cast<LONG*>(value);
  else v = *static_cast<double*>(value);
  Calls::seen.emplace_back(id, v);
  return Calls::answer;
}

// Puts a complete form together for each test: store files in a temporary directory, the
// installation that opens them, a dialog with the controls, and a main window that records
// prompts. Build then adds the form binder; tests that need a refused binding or a missing layout
// make their own instead.
class FormBinderTest : public WidgeTest {
 protected:
  void SetUp() override {
    WidgeTest::SetUp();
    // Both files must exist before the installation is made, since its constructor opens them
    // under these names.
    dir.Write("FINOVAR.WCR", FormStore());
    dir.Write("FINOVAR.WCT", TextsStore());
    installation = std::make_unique<BinderInstallation>(dir.Path());
    layouts = installation->layouts.get();
    texts = installation->texts.get();

    struct Control { const char* cls; const char* text; };
    const Control controls[] = {{"EDIT", ""},        {"HSpin", "%ns|0;99|"}, {"HSpin", "%nl"},
                                {"HEdit_SS", "%cd|0.0|"}, {"HEdit_SS", "%pd|0.0|"},
                                {"HComb", "%84%ss%nbHComb"}, {"HSpin", "%bb"}, {"HSpin", "%ns"},
                                {nullptr, nullptr}, {nullptr, nullptr}, {"HSpin", "%ns"}, {"HSpin", "%ns"}};
    // The index is the link between layout and dialog: field i is shown by control 1200 + i and
    // labelled by 1300 + i. Fields 8 and 9 have no binder, so no controls are made for them.
    for (int i = 0; i < 12; ++i) {
      if (controls[i].cls == nullptr) continue;
      Make(controls[i].cls, controls[i].text, 1200 + i, 120);
      Make("HStat", "[Black]", 1300 + i, 60);
    }
    // Stands in for the main frame. The message carries a character pointer, which is copied into
    // a string at once, so prompts doesn't depend on the sender's buffer.
    status = NewWindowHandle("StatusRecorder", nullptr, 0,
                             [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                               if (m == WM_SETMESSAGESTRING) prompts.emplace_back(reinterpret_cast<const char*>(l));
                               return DefWindowProc(h, m, w, l);
                             },
                             nullptr);
    mainWindow.emplace(status);
    Calls::seen.clear();
    Calls::answer = 0;
  }
  void TearDown() override {
    // The form goes first because it holds a layout and sections of the stores that the
    // installation closes. The main window registration likewise ends before the window it names
    // is destroyed.
    form.reset();
    mainWindow.reset();
    DestroyWindow(status);
    installation.reset();
    WidgeTest::TearDown();
  }

  // The view's part: the form binder on the dialog, binders laid on the record.
  void Build(BOOL reset = TRUE) {
    // The window is left out here and set afterwards, as for a form that is made before its view;
    // other tests pass the dialog straight to the constructor.
    form = std::make_unique<UI_FORMSET>(&documentModified, nullptr, "IDD_TEST", &Callback);
    form->SetWindow(&dialog);
    // The order is fixed: the elements must exist before GetBinder answers anything, and each
    // binder needs its member before the fields are shown. A failed ASSERT leaves Build only, not
    // the test that called it.
    ASSERT_TRUE(form->CreateElements());
    ASSERT_NE(form->GetBinder(0)->Layout(&record.name, reset), nullptr);
    ASSERT_NE(form->GetBinder(1)->Layout(&record.age, reset), nullptr);
    ASSERT_NE(form->GetBinder(2)->Layout(&record.count, reset), nullptr);
    ASSERT_NE(form->GetBinder(3)->Layout(&record.amount, reset), nullptr);
    ASSERT_NE(form->GetBinder(4)->Layout(&record.rate, reset), nullptr);
    ASSERT_NE(form->GetBinder(5)->Layout(&record.sex, reset), nullptr);
    ASSERT_NE(form->GetBinder(6)->Layout(&record.smoker, reset), nullptr);
    ASSERT_NE(form->GetBinder(7)->Layout(&record.hidden, reset), nullptr);
    // Fields 8 and 9 are passed over, since GetBinder answers null for them.
    ASSERT_NE(form->GetBinder(10)->Layout(&record.unlabelled, reset), nullptr);
    ASSERT_NE(form->GetBinder(11)->Layout(&record.disabled, reset), nullptr);
    form->ShowActiveFields();
    form->InstallValidation();
  }

  // Looks the control up anew on each call, so a test that destroys a control and makes another
  // under the same id gets the new one.
  HWND Item(int id) const { return GetDlgItem(dialog.GetSafeHwnd(), id); }
  // Gives null when the control is gone or isn't a spin box. The numeric, currency and yes/no
  // controls are all reached through this one base class.
  QAbstractSpinBox* Spin(int id) const { return dynamic_cast<QAbstractSpinBox*>(WidgetFromHandle(Item(id))); }
  QComboBox* Combo(int id) const { return dynamic_cast<QComboBox*>(WidgetFromHandle(Item(id))); }

  TempDir dir;
  MessageBoxRecorder boxes;
  std::unique_ptr<BinderInstallation> installation;
  CLayoutFile* layouts = nullptr;
  CStringTableFile* texts = nullptr;
  HWND status = nullptr;
  std::optional<ScopedMainWindow> mainWindow;
  std::vector<std::string> prompts;
  BOOL documentModified = FALSE;
  TestRecord record;
  // Declared after record and documentModified, so it is destroyed before them; the binders keep
  // pointers into both.
  std::unique_ptr<UI_FORMSET> form;
};

TEST_F(FormBinderTest, EachKindGetsItsBinderAndTablesAreListed) {
  Build();
  ASSERT_EQ(form->GetFieldCount(), 12);
  EXPECT_NE(dynamic_cast<UI_TEXT*>(form->GetBinder(0)), nullptr);
  EXPECT_NE(dynamic_cast<UI_SHORT*>(form->GetBinder(1)), nullptr);
  EXPECT_NE(dynamic_cast<UI_LONG*>(form->GetBinder(2)), nullptr);
  EXPECT_NE(dynamic_cast<UI_CURRENCY*>(form->GetBinder(3)), nullptr);
  EXPECT_NE(dynamic_cast<UI_DOUBLE*>(form->GetBinder(4)), nullptr);
  EXPECT_NE(dynamic_cast<UI_COMBOBOX*>(form->GetBinder(5)), nullptr);
  EXPECT_NE(dynamic_cast<UI_BOOLEAN*>(form->GetBinder(6)), nullptr);
  EXPECT_EQ(form->GetBinder(8), nullptr);  // the table field
  EXPECT_EQ(form->GetBinder(9), nullptr);  // a kind without a binder
  // One past the last field is answered with null rather than an error, just like a field without
  // a binder.
  EXPECT_EQ(form->GetBinder(12), nullptr);
  ASSERT_EQ(form->GetTableFieldCount(), 1);
  EXPECT_EQ(form->GetTableField(0)->GetKind(), CLayoutField::kTable);
  EXPECT_EQ(form->GetTableField(1), nullptr);
  // Each binder drives control 1200 + i.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11})
    EXPECT_EQ(form->GetBinder(i)->GetControl()->GetSafeHwnd(), Item(1200 + i)) << i;
  EXPECT_EQ(form->GetBinder(1)->ValueSize(), 2);
  EXPECT_EQ(form->GetBinder(2)->ValueSize(), 4);
  EXPECT_EQ(form->GetBinder(3)->ValueSize(), 8);
  EXPECT_EQ(form->GetBinder(5)->ValueSize(), 1);
  // The yes/no binder reports 0 although its member takes a byte, so its Layout answers the
  // member's own address and not the one after it.
  EXPECT_EQ(form->GetBinder(6)->ValueSize(), 0);
}

TEST_F(FormBinderTest, LabelsComeFromTheCaptionSectionInTheInterfaceLanguage) {
  Build();
  EXPECT_TRUE(form->GetBinder(1)->HasLabel());
  EXPECT_EQ(GetWindowTextString(Item(1301)), "Age");
  EXPECT_EQ(GetWindowTextString(Item(1305)), "Sex");
  EXPECT_FALSE(form->GetBinder(10)->HasLabel());  // style bit 8
  EXPECT_FALSE(form->GetBinder(11)->HasLabel());  // label text 255
  // This is still the text SetUp gave the label control, which shows that the binder left it
  // untouched.
  EXPECT_EQ(GetWindowTextString(Item(1310)), "[Black]");
  EXPECT_EQ(Combo(1205)->itemText(1).toStdString(), "Male");
}

TEST_F(FormBinderTest, AFrenchInterfaceGetsFrenchLabelsListsAndChoices) {
  // Must be declared before the scoped object that installs it, so that it is still alive when the
  // earlier language is put back.
  FrenchUI french;
  ScopedLanguageQuestions language(&french);
  Build();
  EXPECT_EQ(GetWindowTextString(Item(1301)), "fr Age");
  EXPECT_EQ(Combo(1205)->itemText(1).toStdString(), "Homme");
  // The new record's smoker byte is 0, and 0 selects the first entry of LIST_YESNO.
  EXPECT_EQ(Spin(1206)->text().toStdString(), "Non");
}

TEST_F(FormBinderTest, ABindingRefusesAMemberOfTheWrongType) {
  // Build isn't used, because it would bind the right members first and the checks for an unbound
  // control would mean nothing.
  form = std::make_unique<UI_FORMSET>(&documentModified, &dialog, "IDD_TEST", &Callback);
  ASSERT_TRUE(form->CreateElements());
  double wrong = 0.0;
  short rightShort = 0;
  LONG wrongLong = 0;
  BYTE wrongByte = 0;
  EXPECT_EQ(form->GetBinder(1)->Layout(&wrong, TRUE), nullptr);      // short field, a double
  EXPECT_EQ(form->GetBinder(1)->Layout(&wrongLong, TRUE), nullptr);  // short field, 32 bits
  EXPECT_EQ(form->GetBinder(2)->Layout(&rightShort, TRUE), nullptr);  // long field, 16 bits
  EXPECT_EQ(form->GetBinder(4)->Layout(&wrongByte, TRUE), nullptr);
  EXPECT_EQ(form->GetBinder(5)->Layout(&rightShort, TRUE), nullptr);  // list index is a byte
  EXPECT_EQ(form->GetBinder(0)->Layout(UI_VALUEREF(), TRUE), nullptr);
  // Nothing was bound or written.
  EXPECT_EQ(SendMessage(Item(1201), HM_GETVALUEPTR, 0, 0), 0);
  EXPECT_EQ(SendMessage(Item(1202), HM_GETVALUEPTR, 0, 0), 0);
  EXPECT_EQ(wrong, 0.0);
  EXPECT_EQ(rightShort, 0);
  // The right types bind and answer the address after the member.
  EXPECT_EQ(form->GetBinder(1)->Layout(&record.age, FALSE), reinterpret_cast<BYTE*>(&record.age) + 2);
  EXPECT_EQ(form->GetBinder(3)->Layout(&record.amount, FALSE), reinterpret_cast<BYTE*>(&record.amount) + 8);
  EXPECT_EQ(form->GetBinder(0)->Layout(&record.name, FALSE), reinterpret_cast<BYTE*>(&record.name) + sizeof(CString));
  EXPECT_EQ(form->GetBinder(6)->Layout(&record.smoker, FALSE), &record.smoker);
  EXPECT_EQ(SendMessage(Item(1201), HM_GETVALUEPTR, 0, 0), reinterpret_cast<LRESULT>(&record.age));
}

TEST_F(FormBinderTest, AControlOfAnotherClassIsLeftAlone) {
  // The template puts a currency edit where the layout has a short: the edit would write a
  // double into the short's two bytes, so the binder takes no control at all.
  DestroyWindow(Item(1201));
  // Takes the place of the short's spin under the same id, so the binder finds a control there but
  // of a class it can't use.
  HWND edit = Make("HEdit_SS", "%cd|0.0|", 1201, 120);
  record.age = 3;
  Build(TRUE);
  // Layout still answered an address, or Build would have stopped at its ASSERT; only the control
  // was refused. Compare the wrong width below, where Layout itself answers null.
  EXPECT_EQ(form->GetBinder(1)->GetControl()->GetSafeHwnd(), nullptr);
  EXPECT_EQ(SendMessage(edit, HM_GETVALUEPTR, 0, 0), 0);
  EXPECT_EQ(record.age, 3);  // no default written either
  // Both calls must cope with a binder that has no window.
  form->GetBinder(1)->Show();
  form->GetBinder(1)->Disable();
  EXPECT_EQ(record.amount.GetValue(), 1000.0);  // the other fields work as before
}

TEST_F(FormBinderTest, AControlWhoseTextGivesAnotherWidthIsRefused) {
  // The class is right but the control text is not: "HSpin" serves three widths, and an
  // "HEdit_SS" may hold a short. Nothing is bound and the refusal says why.
  struct Case { int field; const char* cls; const char* text; int writes; };
  // The -7616 comes from cutting 123456, hexadecimal 1E240, to its low 16 bits: E240 is 57920, and
  // read as a signed short that is 57920 - 65536 = -7616.
  const Case cases[] = {
      {6, "HSpin", "%ns", 2},     // yes/no: two bytes into one, the next byte would change
      {2, "HSpin", "%ns", 2},     // long: 123456 would show as -7616
      {1, "HSpin", "%nl|0;99|", 4},
      {1, "HSpin", "%bb", 1},
      {3, "HEdit_SS", "%ns", 2},  // currency
  };
  for (const Case& c : cases) {
    const int id = 1200 + c.field;
    SCOPED_TRACE(std::to_string(c.field) + " on " + c.text);
    // The old control has to go first, otherwise two controls would share the id and the lookup
    // could find the wrong one.
    DestroyWindow(Item(id));
    HWND control = Make(c.cls, c.text, id, 120);
    record = TestRecord();
    form = std::make_unique<UI_FORMSET>(&documentModified, &dialog, "IDD_TEST", &Callback);
    ASSERT_TRUE(form->CreateElements());
    UI_CONTROL* binder = form->GetBinder(c.field);
    ::testing::internal::CaptureStderr();
    // The member always has the right type for its field, so a null answer can only come from the
    // control's width.
    void* next = c.field == 6   ? binder->Layout(&record.smoker, TRUE)
                 : c.field == 2 ? binder->Layout(&record.count, TRUE)
                 : c.field == 1 ? binder->Layout(&record.age, TRUE)
                                : binder->Layout(&record.amount, TRUE);
    // Ends the capture that began just before Layout, so the text holds only what that call
    // reported.
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(SendMessage(control, HM_GETVALUEPTR, 0, 0), 0);
    // The message must name the field, the control and the width found, for example "field 6" and
    // "control 1206 writes 2 bytes", so that a bad template can be traced.
    EXPECT_NE(said.find("field " + std::to_string(c.field)), std::string::npos) << said;
    EXPECT_NE(said.find("control " + std::to_string(id) + " writes " + std::to_string(c.writes) + " bytes"),
              std::string::npos) << said;
    // Clicks and resets reach nothing of the record (the short after the yes/no byte
    // included).
    record.smoker = 255;
    record.hidden = 5;
    record.count = 99;
    record.age = 9;
    record.amount.SetValue(7.0);
    // Steps the control as a user would. The known values set above must survive this and the
    // reset, since neither has a member to write to.
    Spin(id)->stepBy(1);
    binder->Reset(FALSE);
    EXPECT_EQ(record.smoker, 255);
    EXPECT_EQ(record.hidden, 5);
    EXPECT_EQ(record.count, 99);
    EXPECT_EQ(record.age, 9);
    EXPECT_EQ(record.amount.GetValue(), 7.0);
    // Lets go of this control before the next round destroys or replaces one; cases three and four
    // use the same id.
    form.reset();
  }
}

TEST_F(FormBinderTest, ResetWithAndWithoutDefaults) {
  // Values other than zero and the default, so that the checks below prove that Build overwrote
  // them.
  record.age = 3;
  record.hidden = 9;
  Build(TRUE);  // a new record: every binder takes its default
  EXPECT_EQ(record.age, 65);
  EXPECT_EQ(record.count, 123456);
  EXPECT_EQ(record.amount.GetValue(), 1000.0);
  EXPECT_EQ(record.rate, 0.05);
  EXPECT_EQ(record.sex, 1);
  EXPECT_EQ(record.smoker, 0);
  EXPECT_EQ(record.hidden, 0);  // default 7 without flag 1: zero
  EXPECT_EQ(Spin(1201)->text().toStdString(), "65");
  EXPECT_EQ(Spin(1203)->text().toStdString(), "$1,000.00");
  // The percent flag scales only the display: 0.05 is stored and 5.00% is shown.
  EXPECT_EQ(Spin(1204)->text().toStdString(), "5.00%");
  EXPECT_EQ(Combo(1205)->currentText().toStdString(), "Male");
  record.name = "Somebody";
  // FALSE means empty rather than default: age goes to 0 although its layout default is 65, and
  // the list goes to index 0, "Female".
  for (int i : {0, 1, 2, 3, 4, 5}) form->GetBinder(i)->Reset(FALSE);
  EXPECT_TRUE(record.name.IsEmpty());
  EXPECT_EQ(record.age, 0);
  EXPECT_EQ(record.count, 0);
  EXPECT_EQ(record.amount.GetValue(), 0.0);
  EXPECT_EQ(record.rate, 0.0);
  EXPECT_EQ(record.sex, 0);
  EXPECT_EQ(Spin(1201)->text().toStdString(), "0");
  EXPECT_EQ(Combo(1205)->currentText().toStdString(), "Female");
}

TEST_F(FormBinderTest, LoadedRecordKeepsItsValuesAndShowsThemThroughTheMasks) {
  record.age = 45;
  record.count = -12;
  record.amount.SetValue(1234.5);  // not "= 1234.5": that takes CMoney's int assignment
  // Shown as 0.0525 * 100 = 5.25 with two decimals. Binding must neither round nor scale the
  // stored value.
  record.rate = 0.0525;
  record.sex = 1;
  record.smoker = 1;
  Build(FALSE);
  EXPECT_EQ(record.age, 45);
  EXPECT_EQ(Spin(1201)->text().toStdString(), "45");
  EXPECT_EQ(Spin(1202)->text().toStdString(), "-12");
  EXPECT_EQ(Spin(1203)->text().toStdString(), "$1,234.50");
  EXPECT_EQ(Spin(1204)->text().toStdString(), "5.25%");
  EXPECT_EQ(Combo(1205)->currentText().toStdString(), "Male");
  EXPECT_EQ(Spin(1206)->text().toStdString(), "Yes");
}

TEST_F(FormBinderTest, ActivateAndDeactivate) {
  Build();
  EXPECT_TRUE(IsWindowVisible(Item(1201)));
  EXPECT_FALSE(IsWindowVisible(Item(1207)));  // not active: stays hidden
  EXPECT_FALSE(IsWindowVisible(Item(1307)));
  EXPECT_FALSE(form->GetBinder(7)->TestState(UI_CONTROL::kActive));
  // Activating shows the control and its label together and sets the state bit, so later calls of
  // ShowActiveFields include the field.
  form->ActivateField(7);
  EXPECT_TRUE(IsWindowVisible(Item(1207)));
  EXPECT_TRUE(IsWindowVisible(Item(1307)));
  EXPECT_TRUE(form->GetBinder(7)->TestState(UI_CONTROL::kActive));
  record.hidden = 5;
  form->DeactivateField(7);
  EXPECT_FALSE(IsWindowVisible(Item(1207)));
  EXPECT_EQ(record.hidden, 0);  // zeroed, not defaulted
  // Written behind the binder's back: a second deactivation that cleared again would turn this 5
  // into 0.
  record.hidden = 5;
  form->DeactivateField(7);  // already inactive: nothing happens
  EXPECT_EQ(record.hidden, 5);
  form->ActivateField(8);  // a table field has no binder: nothing happens
  // Hiding leaves the active state as it is, which is how ShowActiveFields can bring the same
  // fields back. Field 7 was deactivated, so it stays hidden.
  form->HideActiveFields();
  EXPECT_FALSE(IsWindowVisible(Item(1201)));
  EXPECT_FALSE(IsWindowVisible(Item(1301)));
  form->ShowActiveFields();
  EXPECT_TRUE(IsWindowVisible(Item(1201)));
  EXPECT_FALSE(IsWindowVisible(Item(1207)));
}

TEST_F(FormBinderTest, ChangesSetBothModifiedFlags) {
  Build();
  // Build has just written the defaults into the record, and that must not count as a change by
  // the user.
  EXPECT_FALSE(form->IsModified());
  EXPECT_FALSE(documentModified);
  Type(Item(1201), "40");
  EXPECT_EQ(record.age, 40);
  EXPECT_TRUE(form->IsModified());
  EXPECT_TRUE(documentModified);
  // The two flags are separate: clearing the form's own leaves the document's set, and the next
  // edit sets the form's again.
  form->ClearModified();
  EXPECT_FALSE(form->IsModified());
  EXPECT_TRUE(documentModified);  // the document's to clear
  Type(Item(1203), "2500");
  EXPECT_EQ(record.amount.GetValue(), 2500.0);
  EXPECT_TRUE(form->IsModified());
}

TEST_F(FormBinderTest, TheCallbackReachesTheControlsAndItsRefusalStoresNothing) {
  Build();
  Type(Item(1201), "50");
  EXPECT_EQ(record.age, 50);
  Calls::answer = 1;
  // Typed into a percent field, 7 means 0.07. The callback sees this new value before it is
  // stored, so its nonzero answer can keep the old 0.05.
  Type(Item(1204), "7");
  EXPECT_EQ(record.rate, 0.05);  // refused
  const std::vector<std::pair<UINT, double>> expected = {{1201, 50}, {1204, 0.07}};
  // Exactly two calls: the defaults written during Build did not go through the callback.
  ASSERT_EQ(Calls::seen.size(), expected.size());
  EXPECT_EQ(Calls::seen[0], expected[0]);
  EXPECT_EQ(Calls::seen[1].first, 1204u);
  // Compared with tolerance because 0.07 is the result of a division by 100; the whole number 50
  // above can be compared exactly.
  EXPECT_DOUBLE_EQ(Calls::seen[1].second, 0.07);
}

TEST_F(FormBinderTest, AListChangeCallsTheCallbackAndKeepsTheChoiceEvenWhenRefused) {
  Build();
  // The list must start at index 1, so that the Up key has an entry to move to.
  ASSERT_EQ(record.sex, 1);
  Calls::answer = 1;
  form->ClearModified();
  QComboBox* combo = Combo(1205);
  combo->setFocus();
  // Lets the focus change be handled before the key is sent.
  QApplication::processEvents();
  QTest::keyClick(combo, Qt::Key_Up);
  // Here a list differs from the edit fields: the callback answered 1, yet the new index is
  // stored, the form is marked modified and the combo box keeps its choice.
  EXPECT_EQ(record.sex, 0);
  EXPECT_TRUE(form->IsModified());
  ASSERT_EQ(Calls::seen.size(), 1u);
  EXPECT_EQ(Calls::seen[0], std::make_pair(1205u, 0.0));
  EXPECT_EQ(combo->currentIndex(), 0);
}

TEST_F(FormBinderTest, YesNoClicksToggleAndEachSetsTheModifiedFlags) {
  Build();
  ASSERT_EQ(record.smoker, 0);
  QAbstractSpinBox* spin = Spin(1206);
  spin->stepBy(1);
  EXPECT_EQ(record.smoker, 1);
  EXPECT_EQ(spin->text().toStdString(), "Yes");
  EXPECT_TRUE(form->IsModified());
  form->ClearModified();
  spin->stepBy(1);  // either direction flips
  EXPECT_EQ(record.smoker, 0);
  EXPECT_EQ(spin->text().toStdString(), "No");
  EXPECT_TRUE(form->IsModified());
  // A click flips bit 0 and keeps the other bits, through to the stored byte.
  record.smoker = 2;
  // The click starts from the byte in the record, which was just set directly: 2 with bit 0
  // flipped is 3, even when stepping down, and the next click gives 2 again.
  spin->stepBy(-1);
  EXPECT_EQ(record.smoker, 3);
  spin->stepBy(1);
  EXPECT_EQ(record.smoker, 2);
  // The ends of the range matter: 255 goes to 254 and does not wrap round to 0.
  const std::pair<BYTE, BYTE> toggles[] = {{0, 1}, {1, 0}, {2, 3}, {3, 2}, {254, 255}, {255, 254}};
  for (const auto& [before, after] : toggles) EXPECT_EQ(CToggleSpin::Toggled(before), after) << int(before);
}

TEST_F(FormBinderTest, FocusPutsTheHelpLineInTheStatusBar) {
  Build();
  // Called directly for the first two fields; field 7 is hidden and could not take the focus. The
  // next two go through real focus events.
  form->GetBinder(1)->OnSetFocus();
  form->GetBinder(7)->OnSetFocus();  // no help line: an empty text
  WidgetFromHandle(Item(1203))->setFocus();
  // Handled one focus change at a time, so the prompts arrive in a known order.
  QApplication::processEvents();
  Combo(1205)->setFocus();
  QApplication::processEvents();
  const std::vector<std::string> expected = {"Age help", "", "Amount help", "Sex help"};
  // The empty entry counts: a field without help still sends a text, which replaces the help of
  // the field before it.
  EXPECT_EQ(prompts, expected);
}

TEST_F(FormBinderTest, EnabledAndDisabledColours) {
  Build();
  UI_CONTROL* age = form->GetBinder(1);
  age->Disable();
  EXPECT_TRUE(age->TestState(UI_CONTROL::kDisabled));
  EXPECT_FALSE(IsWindowEnabled(Item(1201)));
  EXPECT_EQ(SendMessage(Item(1201), HM_GETCOLOR, 0), RGB(64, 64, 64));
  EXPECT_EQ(SendMessage(Item(1201), HM_GETCOLOR, 1), RGB(64, 64, 64));
  // Index 2 answers the colour of a shared brush from the installation: the button face while
  // disabled, navy while enabled.
  EXPECT_EQ(SendMessage(Item(1201), HM_GETCOLOR, 2), RGB(212, 208, 200));
  age->Enable();
  EXPECT_FALSE(age->TestState(UI_CONTROL::kDisabled));
  EXPECT_TRUE(IsWindowEnabled(Item(1201)));
  EXPECT_EQ(SendMessage(Item(1201), HM_GETCOLOR, 0), RGB(255, 255, 255));
  EXPECT_EQ(SendMessage(Item(1201), HM_GETCOLOR, 1), RGB(255, 0, 0));
  EXPECT_EQ(SendMessage(Item(1201), HM_GETCOLOR, 2), RGB(0, 0, 128));
  UI_CONTROL* smoker = form->GetBinder(6);
  smoker->Enable();
  // White where the number fields have red, in line with a yes/no mask, whose two parts are both
  // white.
  EXPECT_EQ(SendMessage(Item(1206), HM_GETCOLOR, 1), RGB(255, 255, 255));
  UI_CONTROL* sex = form->GetBinder(5);
  sex->Disable();
  // A disabled list takes the system's grey text colour and not the fixed 64, 64, 64 of the edit
  // fields, so the expected value is asked for at run time.
  EXPECT_EQ(SendMessage(Item(1205), HM_GETCOLOR, 0), static_cast<LRESULT>(GetSysColor(COLOR_GRAYTEXT)));
  EXPECT_EQ(SendMessage(Item(1205), HM_GETCOLOR, 2), RGB(212, 208, 200));
  sex->Enable();
  EXPECT_EQ(SendMessage(Item(1205), HM_GETCOLOR, 0), RGB(255, 255, 255));
  EXPECT_EQ(SendMessage(Item(1205), HM_GETCOLOR, 2), RGB(0, 0, 128));
  // Disabled in the layout, and not active: the controls start disabled.
  EXPECT_FALSE(IsWindowEnabled(Item(1211)));
  // Field 11 starts disabled through flag 128. Field 7 has no such flag and is disabled because it
  // is inactive.
  EXPECT_TRUE(form->GetBinder(11)->TestState(UI_CONTROL::kDisabled));
  EXPECT_FALSE(IsWindowEnabled(Item(1207)));
}

TEST_F(FormBinderTest, TwoHoldersOfALayoutOrASectionNeverFreeItUnderEachOther) {
  Build();
  const CFormLayout* layout = form->GetLayout();
  auto second = std::make_unique<UI_FORMSET>(&documentModified, &dialog, "IDD_TEST", &Callback);
  // The same address shows that the second form binder shares the loaded layout instead of loading
  // a copy, which is why holds have to be counted.
  EXPECT_EQ(second->GetLayout(), layout);
  second.reset();
  // The first form binder still holds its layout, its captions and its list texts.
  int index = layouts->Find("IDD_TEST");
  // Had the second holder unloaded the layout on its way out, this would differ and the
  // descriptors of the first form's binders would point at freed memory.
  EXPECT_EQ(layouts->GetFormLayout(index), layout);
  EXPECT_EQ(form->GetBinder(1)->GetDescriptor()->GetKind(), CLayoutField::kShort);
  EXPECT_EQ(CStoreHolds::Sections().Count("ST_IDD_TEST"), 1);
  EXPECT_STREQ(form->GetCaptions()->GetString(2), "Age");
  // A yes/no mask built from a section a list shows leaves the section loaded.
  const auto* sex = dynamic_cast<UI_COMBOBOX*>(form->GetBinder(5));
  // The mask takes entry 1 first and entry 0 second. Building it holds and releases LIST_SEX, but
  // the list's own hold keeps the section, so the pointer read next stays good.
  EXPECT_STREQ(MakeChoiceMask("LIST_SEX", TRUE), "[Black]Male;[Black]Female");
  EXPECT_STREQ(sex->GetListSection()->GetString(1), "Male");
  EXPECT_EQ(texts->GetTable(texts->Load("LIST_SEX", 0)), sex->GetListSection());
  // The last holder unloads.
  form.reset();
  // With the form gone no hold is left, and the store's entry is empty again.
  EXPECT_EQ(layouts->GetEntry(index), nullptr);
  EXPECT_EQ(CStoreHolds::Layouts().Count("IDD_TEST"), 0);
  EXPECT_EQ(CStoreHolds::Sections().Count("LIST_SEX"), 0);
}

TEST_F(FormBinderTest, TheControlsOutliveTheFormBinder) {
  Build();
  form.reset();
  // The windows belong to the dialog, so the binders may only detach from them, not destroy them.
  for (int id : {1200, 1201, 1205, 1206, 1301}) EXPECT_TRUE(IsWindow(Item(id))) << id;
  // Notifications after the binders are gone reach nobody and change nothing.
  documentModified = FALSE;
  // The step changes neither the flag nor the record, so the control no longer writes through the
  // pointer it was given.
  Spin(1206)->stepBy(1);
  Type(Item(1201), "33");
  EXPECT_FALSE(documentModified);
  EXPECT_EQ(record.smoker, 0);
}

TEST_F(FormBinderTest, TheFormBinderOutlivesItsForm) {
  // A document's form binder goes after the view that showed it.
  Build();
  // The reverse order of the test before: the windows go while the binders are still attached to
  // them.
  dialog.DestroyWindow();
  QApplication::processEvents();
  EXPECT_EQ(form->GetBinder(1)->GetControl()->GetSafeHwnd(), nullptr);
  // From here on each call meets binders without windows and must pass over them, down to the
  // destructor.
  form->HideActiveFields();
  form->GetBinder(1)->Reset(TRUE);
  form.reset();
  EXPECT_EQ(record.age, 65);
}

TEST_F(FormBinderTest, MakeChoiceMaskUsesTheInterfaceLanguageAndUnloadsAfter) {
  EXPECT_STREQ(MakeChoiceMask("LIST_YESNO", FALSE), "[White]Yes;[White]No");
  // No form exists in this test, so the mask builder's hold was the only one, and a count of 0
  // proves that it was given back.
  EXPECT_EQ(CStoreHolds::Sections().Count("LIST_YESNO"), 0);
  EXPECT_EQ(texts->GetEntry(0), nullptr);
  EXPECT_EQ(texts->GetEntry(2), nullptr);
  FrenchUI french;
  ScopedLanguageQuestions language(&french);
  EXPECT_STREQ(MakeChoiceMask("LIST_YESNO", TRUE), "[Black]Oui;[Black]Non");
  // An unknown section gives empty choices, but the colours and the semicolon remain, so the
  // control still gets a mask with two parts.
  EXPECT_STREQ(MakeChoiceMask("NO_SUCH_SECTION", TRUE), "[Black];[Black]");
}

TEST_F(FormBinderTest, ASixthTableFieldMakesTheLayoutInvalidAndIsLeftOut) {
  UI_FORMSET six(&documentModified, &dialog, "IDD_SIX_TABLES", &Callback);
  ASSERT_NE(six.GetLayout(), nullptr);
  // The answer is FALSE, yet the form stays usable: the first five tables are listed and the other
  // fields are bound.
  EXPECT_FALSE(six.CreateElements());
  EXPECT_EQ(six.GetTableFieldCount(), 5);
  // Table numbers and field numbers differ by one, since a text field comes first: table 4 is
  // field 5, and the sixth table, field 6, is dropped.
  EXPECT_EQ(six.GetTableField(4), six.GetLayout()->GetField(5));
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(six.GetBinder(i), nullptr) << i;
  EXPECT_NE(dynamic_cast<UI_TEXT*>(six.GetBinder(7)), nullptr);  // fields after the tables still bind
}

TEST_F(FormBinderTest, AMissingLayoutGivesAFormWithoutFields) {
  UI_FORMSET missing(&documentModified, &dialog, "IDD_NONE", &Callback);
  EXPECT_EQ(missing.GetLayout(), nullptr);
  EXPECT_FALSE(missing.CreateElements());
  EXPECT_EQ(missing.GetFieldCount(), 0);
  EXPECT_EQ(missing.GetBinder(0), nullptr);
  // Both calls must work without a layout; marking the form modified still reaches the document's
  // flag.
  missing.ShowActiveFields();
  missing.SetModified();
  EXPECT_TRUE(documentModified);
}

// The two-state spin on its own, as the settings dialog uses it.
TEST_F(FormBinderTest, ToggleSpinAloneBindsTogglesAndColoursItself) {
  // The id lies outside the range SetUp uses, and no layout or form binder takes part.
  HWND h = Make("HSpin", "%bb", 1250);
  CToggleSpin spin;
  ASSERT_TRUE(spin.SubclassDlgItem(&dialog, 1250));
  // The mask comes before the member, so the first text shown is already "Yes" or "No".
  spin.SetMask(MakeChoiceMask("LIST_YESNO", FALSE));
  BYTE flag = 1;
  spin.Bind(&flag);
  EXPECT_EQ(spin.GetValuePtr(), &flag);
  EXPECT_EQ(Spin(1250)->text().toStdString(), "Yes");
  Spin(1250)->stepBy(-1);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(Spin(1250)->text().toStdString(), "No");
  spin.Disable();
  EXPECT_FALSE(IsWindowEnabled(h));
  // The grey is 128 here and index 1 is yellow once enabled, unlike the 64 and the white that the
  // form's yes/no binder sets: these are the spin's own colours.
  EXPECT_EQ(SendMessage(h, HM_GETCOLOR, 0), RGB(128, 128, 128));
  EXPECT_EQ(SendMessage(h, HM_GETCOLOR, 1), RGB(128, 128, 128));
  spin.Enable();
  EXPECT_TRUE(IsWindowEnabled(h));
  EXPECT_EQ(SendMessage(h, HM_GETCOLOR, 0), RGB(255, 255, 255));
  EXPECT_EQ(SendMessage(h, HM_GETCOLOR, 1), RGB(255, 255, 0));
  EXPECT_EQ(spin.PassMessage(HM_GETVALUEPTR, 0, 0), reinterpret_cast<LRESULT>(&flag));
  // Lets go of the control while spin and flag, both locals, still exist; the control itself stays
  // with the dialog.
  spin.Detach();
}

}  // namespace
