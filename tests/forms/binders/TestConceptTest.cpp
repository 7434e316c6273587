// The test concept end to end, offscreen: a concept record with a field of every binder
// kind, its form layout and texts compiled from readable sources (tests/data/concept) by
// the data compiler, its form built from a dialog template compiled by the resource
// compiler, typed values landing in the record, range checks calling back, help lines in a
// status bar. Test data only: nothing here is installed.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/records/CConceptRecord.h"
#include "forms/records/CL_TABLE.h"
#include "forms/stores/CLayoutTableField.h"
#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "forms/binders/UI_FORMSET.h"
#include "forms/binders/UI_TEXT.h"
#include "forms/binders/WidgeLibrary.h"
#include "platform/CArchive.h"
#include "platform/win/CWnd.h"
#include "platform/DosPath.h"
#include "platform/DynamicLibrary.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"
#include "platform/gdi/WinGdi.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"
#include "tests/forms/binders/BinderInstallation.h"

namespace {

constexpr UINT kTestConceptDialog = 900;

// The beneficiaries of the test concept: a name and a share per row, five rows.
class BeneficiaryTable : public CL_TABLE {
 public:
  struct Row {
    char name[21];
    double share;
  };
  void* GetRowPtr(int row) override { return &m_rows[row]; }
  int GetMaxRows() override { return 5; }
  int GetRowSize() override { return static_cast<int>(sizeof(Row)); }
  BOOL CanAddRow() override { return m_nRowCount < 5; }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      StoreRows(ar, kByteCount, [this](CArchive& a, int i) { a << CString(m_rows[i].name) << m_rows[i].share; });
      return;
    }
    LoadRows(ar, kByteCount, [this](CArchive& a, int i) {
      CString name;
      a >> name >> m_rows[i].share;
      std::strncpy(m_rows[i].name, name, sizeof m_rows[i].name - 1);
    });
  }
  Row m_rows[5] = {};
};

// The test concept's record: the common fields, then its own in layout order.
class TEST_CONCEPT_Record : public CConceptRecord {
 public:
  void Serialize(CArchive& ar) override {
    CConceptRecord::Serialize(ar);
    if (ar.IsStoring())
      ar << m_nFrequency << m_nDeposits << m_dGrowth << m_nDeferral;
    else
      ar >> m_nFrequency >> m_nDeposits >> m_dGrowth >> m_nDeferral;
    m_table.Serialize(ar);
  }
  CL_TABLE* GetTable(int index) override { return index == 0 ? &m_table : nullptr; }

  BYTE m_nFrequency = 0;  // 0 monthly, 1 quarterly, 2 yearly
  LONG m_nDeposits = 0;
  double m_dGrowth = 0.0;
  short m_nDeferral = 0;
  BeneficiaryTable m_table;
};

// The concept's validation callback, as concept views write theirs: the value is moved to
// the nearer bound, the user told, and the value refused.
struct Refusals {
  static inline std::vector<UINT> ids;
};

int TestConceptValidation(HWND, UINT id, void* value) {
  BOOL ok = TRUE;
  switch (id) {
    case 1203: ok = UI_DATARECORD::CheckShortRange(static_cast<short*>(value), 0, 99, TRUE); break;
    case 1206: ok = UI_DATARECORD::CheckMoneyRange(static_cast<CMoney*>(value), 1.0, 0.0, TRUE); break;
    case 1207: ok = UI_DATARECORD::CheckDoubleRange(static_cast<double*>(value), 0.0, 1.0, TRUE); break;
    case 1213: ok = UI_DATARECORD::CheckIntRange(static_cast<LONG*>(value), 1, 40, TRUE); break;
    default: break;
  }
  if (ok) return 0;
  Refusals::ids.push_back(id);
  AfxMessageBox("The value is outside its range.", MB_ICONSTOP);
  return 1;
}

QApplication& Application() {
  static int argc = 1;
  static char name[] = "test_concept_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class TestConcept : public ::testing::Test {
 protected:
  void SetUp() override {
    Application();
    ASSERT_TRUE(InitialiseWidgeLibrary());
    // The installed stores of the test concept, as the build compiled them.
    installation = std::make_unique<BinderInstallation>(TEST_CONCEPT_DATA_DIR);

    // The main window whose status bar shows the help lines.
    frame = new QMainWindow;
    frame->statusBar();
    mainHwnd = AttachWidget(frame, "TestFrame", nullptr, 0, [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
      if (m == WM_SETMESSAGESTRING) {
        frame->statusBar()->showMessage(FromAnsi(l != 0 ? reinterpret_cast<const char*>(l) : ""));
        return 0;
      }
      return DefWindowProc(h, m, w, l);
    });
    mainWindow.emplace(mainHwnd);
    frame->resize(700, 560);
    frame->show();

    resources = LoadLibraryA("TestConceptForms");
    ASSERT_NE(resources, nullptr) << "libTestConceptForms.so must sit in the program folder";
    BuildForm();
    Refusals::ids.clear();
  }

  void TearDown() override {
    form.reset();
    view.DestroyWindow();
    mainWindow.reset();
    DestroyWindow(mainHwnd);
    if (resources != nullptr) FreeLibrary(resources);
    installation.reset();
    QApplication::processEvents();
  }

  // The concept form: the dialog template as the concept view shows it, a child of the frame.
  void BuildForm() {
    HWND dlg = CreateDialogFromResource(resources, kTestConceptDialog, mainHwnd);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(view.SubclassWindow(dlg));
    ShowWindow(dlg, SW_SHOW);
  }

  // What the concept view's BindControls does: binder i on record field i.
  void Bind(BOOL isNew) {
    form = std::make_unique<UI_FORMSET>(&documentModified, nullptr, "IDD_TEST_CONCEPT", &TestConceptValidation);
    form->SetWindow(&view);
    ASSERT_TRUE(form->CreateElements());
    const UI_VALUEREF members[] = {
        &record.m_strProductName, &record.m_strClientName, &record.m_nGender, &record.m_nAge,
        &record.m_nClass, &record.m_strAgentName, &record.m_mAmount, &record.m_dTaxRate,
        &record.m_nLastAge, &record.m_bPrintAllYears, &record.m_bPrintIntroduction, &record.m_nOutputLanguage,
        &record.m_nFrequency, &record.m_nDeposits, &record.m_dGrowth, &record.m_nDeferral};
    for (int i = 0; i < 16; ++i) ASSERT_NE(form->GetBinder(i)->Layout(members[i], isNew), nullptr) << i;
    form->ShowActiveFields();
    form->InstallValidation();
  }

  // The view's text exchange: the edit's text into the bound string.
  void ExchangeText(int field) {
    auto* text = dynamic_cast<UI_TEXT*>(form->GetBinder(field));
    ASSERT_NE(text, nullptr);
    *text->GetString() = GetWindowTextString(Item(1200 + field)).c_str();
  }

  HWND Item(int id) const { return GetDlgItem(view.GetSafeHwnd(), id); }
  QAbstractSpinBox* Spin(int id) const { return dynamic_cast<QAbstractSpinBox*>(WidgetFromHandle(Item(id))); }
  QComboBox* Combo(int id) const { return dynamic_cast<QComboBox*>(WidgetFromHandle(Item(id))); }
  std::string Shown(int id) const { return Spin(id)->text().toStdString(); }
  static void Type(QWidget* w, const QString& text) {
    w->setFocus();
    QApplication::processEvents();
    if (auto* box = dynamic_cast<QAbstractSpinBox*>(w)) box->selectAll();
    if (auto* line = dynamic_cast<QLineEdit*>(w)) line->selectAll();
    QTest::keyClicks(w, text);
    QTest::keyClick(w, Qt::Key_Return);
  }
  std::string StatusText() const { return frame->statusBar()->currentMessage().toStdString(); }

  MessageBoxRecorder boxes;
  std::unique_ptr<BinderInstallation> installation;
  QMainWindow* frame = nullptr;
  HWND mainHwnd = nullptr;
  std::optional<ScopedMainWindow> mainWindow;
  HMODULE resources = nullptr;
  CWnd view;
  BOOL documentModified = FALSE;
  TEST_CONCEPT_Record record;
  std::unique_ptr<UI_FORMSET> form;
};

TEST_F(TestConcept, ANewIllustrationShowsTheLayoutsDefaultsAndLabels) {
  Bind(TRUE);
  EXPECT_EQ(record.m_nAge, 45);
  EXPECT_EQ(record.m_mAmount.GetValue(), 100000.0);
  EXPECT_EQ(record.m_dTaxRate, 0.45);
  EXPECT_EQ(record.m_nLastAge, 100);
  EXPECT_EQ(record.m_nGender, 1);
  EXPECT_EQ(record.m_bPrintIntroduction, 1);
  EXPECT_EQ(record.m_nFrequency, 2);
  EXPECT_EQ(record.m_nDeposits, 10);
  EXPECT_EQ(record.m_dGrowth, 2.5);
  EXPECT_EQ(record.m_nDeferral, 5);  // a default, though the field is not shown yet
  EXPECT_EQ(Shown(1203), "45");
  EXPECT_EQ(Shown(1202), "Male");
  EXPECT_EQ(Shown(1206), "$100,000.00");
  EXPECT_EQ(Shown(1207), "45.00%");
  EXPECT_EQ(Shown(1210), "Yes");
  EXPECT_EQ(Shown(1214), "2.5");
  EXPECT_EQ(Combo(1212)->currentText().toStdString(), "Yearly");
  EXPECT_EQ(Combo(1212)->count(), 3);
  EXPECT_EQ(GetWindowTextString(Item(1303)), "Age");
  EXPECT_EQ(GetWindowTextString(Item(1312)), "Frequency");
  EXPECT_FALSE(IsWindowVisible(Item(1215)));
  EXPECT_FALSE(IsWindowVisible(Item(1315)));
  // The table field becomes a data-table tab on the record's table 0.
  ASSERT_EQ(form->GetTableFieldCount(), 1);
  const auto* table = dynamic_cast<const CLayoutTableField*>(form->GetTableField(0));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetColumnCount(), 6);
  EXPECT_STREQ(form->GetCaptions()->GetString(table->GetLabelIndex()), "Beneficiaries");
  EXPECT_EQ(record.GetTable(0), &record.m_table);
  EXPECT_EQ(form->GetBinder(16), nullptr);
}

// What the typing below leaves in a record.
void ExpectTypedValues(const TEST_CONCEPT_Record& r) {
  EXPECT_STREQ(r.m_strProductName, "Universal Life 98");
  EXPECT_EQ(r.m_nAge, 52);
  EXPECT_EQ(r.m_mAmount.GetValue(), 250000.0);
  EXPECT_DOUBLE_EQ(r.m_dTaxRate, 0.30);  // typed as 30 %
  EXPECT_EQ(r.m_nLastAge, 85);
  EXPECT_EQ(r.m_nGender, 0);
  EXPECT_EQ(r.m_bPrintAllYears, 1);
  EXPECT_EQ(r.m_nFrequency, 1);
  EXPECT_EQ(r.m_nDeposits, 12);
  EXPECT_DOUBLE_EQ(r.m_dGrowth, 3.5);
  EXPECT_EQ(r.m_nDeferral, 7);
}

TEST_F(TestConcept, TypedValuesLandInTheRecordAndSurviveASave) {
  Bind(TRUE);
  Type(WidgetFromHandle(Item(1200)), "Universal Life 98");
  ExchangeText(0);
  Type(Spin(1203), "52");
  Type(Spin(1206), "250000");
  Type(Spin(1207), "30");
  Type(Spin(1208), "85");
  Spin(1202)->stepBy(1);  // male -> female
  Spin(1209)->stepBy(1);  // print every year
  Combo(1212)->setFocus();
  QApplication::processEvents();
  QTest::keyClick(Combo(1212), Qt::Key_Up);  // yearly -> quarterly
  Type(Spin(1213), "12");
  Type(Spin(1214), "3.5");
  // A field that starts hidden also starts disabled: the view enables what it shows.
  form->ActivateField(15);
  EXPECT_TRUE(IsWindowVisible(Item(1215)));
  EXPECT_FALSE(IsWindowEnabled(Item(1215)));
  form->GetBinder(15)->Enable();
  Type(Spin(1215), "7");

  ExpectTypedValues(record);
  EXPECT_EQ(Shown(1202), "Female");
  EXPECT_TRUE(documentModified);
  EXPECT_TRUE(form->IsModified());
  EXPECT_TRUE(boxes.boxes.empty());

  // Saved and opened again, the illustration has what was typed.
  CMemFile file;
  {
    CArchive out(&file, CArchive::store);
    record.Serialize(out);
  }
  file.SeekToBegin();
  TEST_CONCEPT_Record reopened;
  CArchive in(&file, CArchive::load);
  reopened.Serialize(in);
  ExpectTypedValues(reopened);
}

TEST_F(TestConcept, RangeChecksCallBackAndRefuseWithTheNearerBound) {
  Bind(TRUE);
  Type(Spin(1203), "120");
  EXPECT_EQ(record.m_nAge, 45);  // refused: the record keeps its age
  EXPECT_EQ(Shown(1203), "99");  // the field shows the bound it was moved to
  Type(Spin(1206), "0.5");
  EXPECT_EQ(record.m_mAmount.GetValue(), 100000.0);
  EXPECT_EQ(Shown(1206), "$1.00");
  Type(Spin(1207), "101");
  EXPECT_EQ(record.m_dTaxRate, 0.45);
  Type(Spin(1213), "0");
  EXPECT_EQ(record.m_nDeposits, 10);
  const std::vector<UINT> refused = {1203, 1206, 1207, 1213};
  EXPECT_EQ(Refusals::ids, refused);
  EXPECT_EQ(boxes.boxes.size(), 4u);
  // A value inside the bounds is taken without a word.
  Type(Spin(1203), "99");
  EXPECT_EQ(record.m_nAge, 99);
  EXPECT_EQ(boxes.boxes.size(), 4u);
}

TEST_F(TestConcept, HelpLinesReachTheStatusBar) {
  Bind(TRUE);
  Spin(1206)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(StatusText(), "Face amount, at least $1");
  Combo(1212)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(StatusText(), "How often deposits are made");
  WidgetFromHandle(Item(1200))->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(StatusText(), "The product illustrated");
  Spin(1203)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(StatusText(), "Age of the client, 0 to 99");
}

TEST_F(TestConcept, AnOpenedIllustrationKeepsItsValues) {
  record.m_nAge = 60;
  record.m_mAmount.SetValue(75000.0);
  record.m_nFrequency = 0;
  record.m_nDeferral = 3;
  Bind(FALSE);  // a record created for loading: no defaults
  EXPECT_EQ(record.m_nAge, 60);
  EXPECT_EQ(Shown(1203), "60");
  EXPECT_EQ(Shown(1206), "$75,000.00");
  EXPECT_EQ(Combo(1212)->currentText().toStdString(), "Monthly");
  EXPECT_EQ(record.m_nDeferral, 3);
  EXPECT_FALSE(documentModified);
}

}  // namespace
