// The data-table tab on the test concept's table of beneficiaries (tests/data/concept),
// offscreen, through real key events and clicks: rows entered and grown by Tab, whole rows
// deleted across the entry row, the spin cells, the calculated column by F9 and by its
// heading, and the table file saved, opened, and refused when damaged or too long.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/framework/ui/CConceptTabPage.h"
#include "concepts/framework/ui/CTableGridView.h"
#include "platform/AmountText.h"
#include "platform/LanguageQuestions.h"
#include "concepts/framework/ui/CGXSpinInteger.h"
#include "concepts/framework/ui/CGridDrawingAndFormatting.h"
#include "concepts/framework/ui/CSpinListControl.h"
#include "forms/records/TableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/DosPath.h"
#include "platform/DynamicLibrary.h"
#include "platform/MessageBox.h"
#include "platform/qt/ResourceLoader.h"
#include "platform/win/GdiHandles.h"
#include "platform/win/Resources.h"
#include "resources/resource.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestConceptView.h"

namespace {

constexpr int kConcept = 17;  // CI_IA, whose documents end in ".cia", stands in for the test concept
using Table = TEST_CONCEPT_BeneficiaryTable;

const char* Name(int) { return "Test concept"; }

std::string ResourceText(UINT id) {
  CString text;
  LoadString(text, id);
  return text.ToStdString();
}

class TableGridViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "table_grid_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  void SetUp() override {
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) +
                                                        "/tests/forms/binders/test-concept");
    previousResources = AfxGetResourceHandle();
    resources = UseResourceLibrary("English");
    ASSERT_NE(resources, nullptr) << "libEnglish.so in the program folder";
    // The table files go to a data directory of the test's own.
    dataDrive = std::make_unique<ScopedDriveMappings>('E', data.Path());
    g_dataDir = CFileSpec();
    g_dataDir.SetDirectory("E:\\");
    RegisterTestConceptView(kConcept);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(&tmpl);
    ASSERT_TRUE(doc->OnNewDocument());
    std::unique_ptr<CConceptView> made = CreateConceptView(*doc, TEST_CONCEPT_View::kDialog);
    view.reset(static_cast<TEST_CONCEPT_View*>(made.release()));
    view->OnInitialUpdate();
  }
  void TearDown() override {
    delete page;
    page = nullptr;
    view.reset();
    doc.reset();
    UnregisterTestConceptView(kConcept);
    dataDrive.reset();
    AfxSetResourceHandle(previousResources);
    if (resources != nullptr) FreeLibrary(resources);
    installation.reset();
    QApplication::processEvents();
  }

  TEST_CONCEPT_Record& Record() const { return static_cast<TEST_CONCEPT_Record&>(*doc->m_pRecord); }
  Table& TheTable() const { return Record().m_table; }

  // The tab page of table 0, shown, with the grid focused.
  void ShowGrid() {
    delete page;
    page = CreateTableTabPage(*view, 0, nullptr);
    page->resize(820, 260);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    grid = page->findChild<CTableGridView*>();
    ASSERT_NE(grid, nullptr);
    page->OnActivated();
    QApplication::processEvents();
  }

  // A click on a cell, as the user makes it.
  void Click(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cell.center());
    QApplication::processEvents();
  }
  void ClickRowHeading(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QHeaderView* header = grid->verticalHeader();
    const int y = header->sectionViewportPosition(row) + header->sectionSize(row) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, QPoint(header->width() / 2, y));
    QApplication::processEvents();
  }
  void ClickHeading(int column) {
    QHeaderView* header = grid->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    QApplication::processEvents();
  }
  // Keys go where the user's keys go: to the widget with the focus (the grid, or the cell
  // control it opened).
  static QWidget* Focus() { return QApplication::focusWidget(); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(Focus(), nullptr);
    QTest::keyClick(Focus(), key, modifiers);
    QApplication::processEvents();
  }
  static void Type(const std::string& text) {
    for (char c : text) {
      ASSERT_NE(Focus(), nullptr);
      QTest::keyClick(Focus(), c);
      QApplication::processEvents();
    }
  }
  std::string Shown(int row, int column) const {
    return grid->model()->index(row, column).data(Qt::DisplayRole).toString().toStdString();
  }
  std::pair<int, int> Current() const { return {grid->currentIndex().row(), grid->currentIndex().column()}; }
  std::string LastBox() const { return boxes.boxes.empty() ? std::string() : boxes.boxes.back().text; }
  std::string TableFile() const { return data.File("cia0.TBL"); }

  CONCEPT_ENTRY row{kConcept, "TEST_CONCEPT_View", 0, "IDI_TEST_CONCEPT", "IDD_TEST_CONCEPT", nullptr};
  CConceptDocTemplate tmpl{150, "CConceptDoc", "CChildFrame", "TEST_CONCEPT_View", kConcept, &row, Name};
  MessageBoxRecorder boxes;
  std::unique_ptr<BinderInstallation> installation;
  HINSTANCE previousResources = nullptr;
  HMODULE resources = nullptr;
  TempDir data;
  std::unique_ptr<ScopedDriveMappings> dataDrive;
  std::unique_ptr<CConceptDoc> doc;
  std::unique_ptr<TEST_CONCEPT_View> view;
  CConceptTabPage* page = nullptr;
  CTableGridView* grid = nullptr;
};

TEST_F(TableGridViewTest, ColumnsAreHeadedAndStyledByTheirFields) {
  TheTable().Put(0, "Ann Smith", 1500.0, 45, 12.5, 1);
  ShowGrid();
  ASSERT_TRUE(grid->IsInitialised());
  EXPECT_EQ(CTableGridView::FromDocument(doc.get(), 0), grid);
  EXPECT_EQ(CTableGridView::FromDocument(doc.get(), 1), nullptr);
  EXPECT_EQ(grid->GetRowCount(), 2);  // the row and the entry row
  const std::vector<std::string> headings = {"Name", "Share", "Age", "Portion", "Contingent", "Running total"};
  ASSERT_EQ(grid->model()->columnCount(), 6);
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString().toStdString(), headings[c]);

  // The cells show the table's values by their columns' kinds.
  EXPECT_EQ(Shown(0, Table::kName), "Ann Smith");
  EXPECT_EQ(Shown(0, Table::kShare), "$1,500.00");
  EXPECT_EQ(Shown(0, Table::kAge), "45");
  EXPECT_EQ(Shown(0, Table::kPortion), "12.50%");
  EXPECT_EQ(Shown(0, Table::kContingent), "Yes");
  EXPECT_EQ(Shown(1, Table::kName), "");
  {
    // In a French interface the amounts read in French.
    struct French : ILanguageQuestions {
      bool IsFrenchOutput() const override { return true; }
      bool IsFrenchUI() const override { return true; }
    } french;
    ScopedLanguageQuestions inFrench(&french);
    EXPECT_EQ(Shown(0, Table::kShare), FormatAmount(1500.0, true, true, true));
    EXPECT_NE(Shown(0, Table::kShare), "$1,500.00");
  }

  const CGXStyle age = grid->GetColumnStyle(Table::kAge + 1);
  EXPECT_EQ(age.GetControl(), CGXSpinInteger::kControlId);
  EXPECT_EQ(age.GetUserAttributeLong(CGXStyle::kSpinMin, -1), 0);
  EXPECT_EQ(age.GetUserAttributeLong(CGXStyle::kSpinMax, -1), 120);
  const CGXStyle contingent = grid->GetColumnStyle(Table::kContingent + 1);
  EXPECT_EQ(contingent.GetControl(), CSpinListControl::kControlId);
  EXPECT_STREQ(contingent.GetChoiceList(), "No\nYes");
  EXPECT_EQ(contingent.GetUserAttributeLong(CGXStyle::kSpinStart, -1), 1);
  EXPECT_EQ(grid->GetColumnStyle(Table::kShare + 1).GetUserAttribute(CGXStyle::kCurrencySymbol), "$");
  EXPECT_EQ(grid->GetColumnStyle(Table::kName + 1).GetMaxLength(), 20);
  // The calculated column is greyed, read-only and says how to calculate it.
  const CGXStyle total = grid->GetColumnStyle(Table::kRunningTotal + 1);
  EXPECT_EQ(total.GetInterior(), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(total.GetToolTip().ToStdString(), "Press F9 key or click on column header to calculate this column");
  EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, Table::kRunningTotal)) & Qt::ItemIsEditable);
  EXPECT_EQ(grid->model()->index(0, Table::kRunningTotal).data(Qt::ToolTipRole).toString().toStdString(),
            "Press F9 key or click on column header to calculate this column");

  // Every column is at least as wide as its field.
  const int digit = QFontMetrics(grid->font()).horizontalAdvance(QLatin1Char('0'));
  EXPECT_GE(grid->horizontalHeader()->sectionSize(Table::kName), 20 * digit);
  EXPECT_GE(grid->horizontalHeader()->sectionSize(Table::kShare), 12 * digit);
  EXPECT_EQ(grid->GetMinimumColumnChars(Table::kContingent), 3);
  EXPECT_EQ(grid->GetMinimumColumnChars(Table::kPortion), 6);
  // The table's caption heads the row headings.
  EXPECT_GE(grid->verticalHeader()->width(), QFontMetrics(grid->font()).horizontalAdvance("Beneficiaries"));
}

TEST_F(TableGridViewTest, TheDocumentLetsGoOfAGridThatGoesAndAGridMayOutliveItsDocument) {
  ShowGrid();
  delete page;
  page = nullptr;
  EXPECT_EQ(CTableGridView::FromDocument(doc.get(), 0), nullptr);
  // The concept window closes its document before its tabs go.
  ShowGrid();
  view.reset();
  doc.reset();
  delete page;
  page = nullptr;
}

TEST_F(TableGridViewTest, TypedRowsEnterTheTableAndTabGrowsTheGrid) {
  ShowGrid();
  ASSERT_EQ(grid->GetRowCount(), 1);
  Click(0, Table::kName);
  Type("Ann");
  Key(Qt::Key_Tab);
  // The entry row became the table's first row.
  ASSERT_EQ(TheTable().GetRowCount(), 1);
  EXPECT_STREQ(TheTable().m_rows[0].name, "Ann");
  EXPECT_EQ(grid->GetRowCount(), 1);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(Current(), std::make_pair(0, int(Table::kShare)));
  Type("1500");
  Key(Qt::Key_Return);  // Enter moves on as Tab does
  Type("45");
  Key(Qt::Key_Tab);
  Type("12.5");
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);  // past the yes/no cell
  EXPECT_EQ(Current(), std::make_pair(0, int(Table::kRunningTotal)));
  EXPECT_EQ(TheTable().m_rows[0].share, 1500.0);
  EXPECT_EQ(TheTable().m_rows[0].age, 45);
  EXPECT_EQ(TheTable().m_rows[0].portion, 12.5);
  EXPECT_EQ(Shown(0, Table::kPortion), "12.50%");

  // Tab from the end of the last row: a new entry row, the table unchanged.
  Key(Qt::Key_Tab);
  EXPECT_EQ(grid->GetRowCount(), 2);
  EXPECT_EQ(TheTable().GetRowCount(), 1);
  EXPECT_EQ(Current(), std::make_pair(1, 0));
  // Shift+Tab goes back to the end of the row before.
  Key(Qt::Key_Backtab);
  EXPECT_EQ(Current(), std::make_pair(0, int(Table::kRunningTotal)));
  Key(Qt::Key_Tab);
  // Tabbing through the whole empty entry row makes it a table row.
  for (int c = 0; c < Table::kColumns; ++c) Key(Qt::Key_Tab);
  EXPECT_EQ(grid->GetRowCount(), 3);
  EXPECT_EQ(TheTable().GetRowCount(), 2);
  EXPECT_EQ(Current(), std::make_pair(2, 0));

  // A table that takes no more rows: Tab at the end stays, the rows in use stay editable.
  TheTable().m_nAllowedRows = 2;
  Click(1, Table::kRunningTotal);
  Key(Qt::Key_Tab);
  Click(2, Table::kRunningTotal);
  Key(Qt::Key_Tab);
  EXPECT_EQ(grid->GetRowCount(), 3);
  EXPECT_EQ(TheTable().GetRowCount(), 2);
  Type("Bo");
  EXPECT_EQ(TheTable().GetRowCount(), 2);  // the entry row takes nothing
  Key(Qt::Key_Tab);
  EXPECT_EQ(TheTable().GetRowCount(), 2);
  Click(1, Table::kName);
  Type("Cy");
  Key(Qt::Key_Tab);
  EXPECT_STREQ(TheTable().m_rows[1].name, "Cy");
}

TEST_F(TableGridViewTest, DeleteAcrossTheEntryRowRemovesExactlyTheSelectedRows) {
  struct Case {
    const char* what;
    int first, last;  // grid rows selected by their headings
    bool typedIntoEntryRow;
    int tableRows, gridRows;
  };
  // Three rows in the table; the grid shows them and the entry row (rows 0 to 3).
  const Case cases[] = {
      {"the last two rows and the entry row", 1, 3, false, 1, 2},
      {"the entry row alone", 3, 3, false, 3, 4},
      {"rows in the middle", 1, 1, false, 3, 4},
      {"the first row", 0, 0, false, 3, 4},
      {"every row", 0, 3, false, 0, 1},
      {"the last two rows after typing into the entry row", 2, 3, true, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TheTable().RemoveRowsFrom(0);
    TheTable().Put(0, "Ann", 100.0);
    TheTable().Put(1, "Bo", 200.0);
    TheTable().Put(2, "Cy", 300.0);
    ShowGrid();
    if (c.typedIntoEntryRow) {
      Click(3, Table::kName);
      Type("Di");
      Key(Qt::Key_Return);
      ASSERT_EQ(TheTable().GetRowCount(), 4);
      ASSERT_EQ(grid->GetRowCount(), 4);  // the last grid row is now a table row
    }
    ClickRowHeading(c.first);
    if (c.last != c.first) ClickRowHeading(c.last, Qt::ShiftModifier);
    Key(Qt::Key_Delete);
    EXPECT_EQ(TheTable().GetRowCount(), c.tableRows);
    EXPECT_EQ(grid->GetRowCount(), c.gridRows);
    // What the grid shows is what the table holds: no row is hidden while it is kept.
    for (int r = 0; r < TheTable().GetRowCount(); ++r) EXPECT_EQ(Shown(r, 0), TheTable().m_rows[r].name);
    EXPECT_EQ(Shown(grid->GetRowCount() - 1, 0), "");
  }
  // A row typed after a delete starts empty, not with what was deleted.
  Click(grid->GetRowCount() - 1, Table::kAge);
  Type("7");
  Key(Qt::Key_Tab);
  EXPECT_STREQ(TheTable().m_rows[TheTable().GetRowCount() - 1].name, "");
  EXPECT_EQ(TheTable().m_rows[TheTable().GetRowCount() - 1].share, 0.0);
}

TEST_F(TableGridViewTest, SpinCellsTakeOnlyWhatTheirListsAndDigitsAllow) {
  TheTable().Put(0, "Ann", 100.0, 30, 0.0, 0);
  ShowGrid();
  Click(0, Table::kContingent);
  // The first letter of the second choice shows it and stores 1.
  Type("y");
  auto* list = dynamic_cast<CSpinListControl*>(Focus()) ? dynamic_cast<CSpinListControl*>(Focus())
                                                         : dynamic_cast<CSpinListControl*>(Focus()->parentWidget());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->text().toStdString(), "Yes");
  Type("q");  // no choice begins with it
  EXPECT_EQ(list->text().toStdString(), "Yes");
  Key(Qt::Key_Return);
  EXPECT_EQ(TheTable().m_rows[0].contingent, 1);
  EXPECT_EQ(Shown(0, Table::kContingent), "Yes");
  // Space toggles back to the first and stores 0.
  Click(0, Table::kContingent);
  Key(Qt::Key_Space);
  Key(Qt::Key_Return);
  EXPECT_EQ(TheTable().m_rows[0].contingent, 0);
  EXPECT_EQ(Shown(0, Table::kContingent), "No");
  Click(0, Table::kContingent);
  Type("N");
  Key(Qt::Key_Return);
  EXPECT_EQ(TheTable().m_rows[0].contingent, 0);

  // A digits-only cell ignores "-" and ".".
  Click(0, Table::kAge);
  Type("-4.2");
  Key(Qt::Key_Return);
  EXPECT_EQ(TheTable().m_rows[0].age, 42);
  EXPECT_EQ(Shown(0, Table::kAge), "42");
}

// The cell controls on their own, where a spin alone would take more than they do.
TEST_F(TableGridViewTest, TheDigitsOnlyCellIgnoresASignEvenWhereItsRangeIsNegative) {
  CGXSpinInteger spin;
  CGXStyle style;
  style.SetUserAttribute(CGXStyle::kSpinMin, "-50").SetUserAttribute(CGXStyle::kSpinMax, "50");
  spin.ApplyStyle(style);
  spin.show();
  spin.setFocus();
  spin.clear();
  QTest::keyClicks(&spin, "-x5.");
  spin.interpretText();
  EXPECT_EQ(spin.value(), 5);
  EXPECT_EQ(spin.minimum(), -50);
  EXPECT_TRUE(spin.wrapping());

  // The choice list: a letter of neither entry leaves it, one above 127 is the spin's own.
  CSpinListControl list;
  CGXStyle choices;
  choices.SetChoiceList("Non\nOui").SetUserAttribute(CGXStyle::kSpinStart, "1");
  list.ApplyStyle(choices);
  list.SetStoredValue("");
  EXPECT_EQ(list.text().toStdString(), "Oui");  // the start value
  EXPECT_EQ(list.StoredValue().toStdString(), "1");
  QTest::keyClick(&list, 'n');
  EXPECT_EQ(list.StoredValue().toStdString(), "0");
  QTest::keyClick(&list, 'z');
  EXPECT_EQ(list.StoredValue().toStdString(), "0");
  QTest::keyClick(&list, Qt::Key_Up);  // the button's step, wrapping at the top
  EXPECT_EQ(list.StoredValue().toStdString(), "1");
  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(list.StoredValue().toStdString(), "0");
}

TEST_F(TableGridViewTest, F9AndTheCalculatedHeadingRecalculate) {
  TheTable().Put(0, "Ann", 100.0);
  TheTable().Put(1, "Bo", 200.0);
  ShowGrid();
  Click(0, Table::kName);
  Key(Qt::Key_F9);
  EXPECT_EQ(TheTable().recalculations, 1);
  EXPECT_EQ(Shown(1, Table::kRunningTotal), "$300.00");
  // A click on the calculated column's heading recalculates instead of selecting it.
  Click(0, Table::kShare);
  Type("150");
  Key(Qt::Key_Return);
  ClickHeading(Table::kRunningTotal);
  EXPECT_EQ(TheTable().recalculations, 2);
  EXPECT_EQ(Shown(1, Table::kRunningTotal), "$350.00");
  EXPECT_TRUE(grid->selectionModel()->selectedColumns().isEmpty());
  // An input column's heading selects it as usual.
  ClickHeading(Table::kShare);
  EXPECT_EQ(TheTable().recalculations, 2);
  EXPECT_EQ(grid->selectionModel()->selectedColumns().size(), 1);
  // A column restyled after the table changed which columns it calculates.
  grid->RestyleColumn(Table::kRunningTotal + 1);
  EXPECT_EQ(Shown(0, Table::kRunningTotal), "$150.00");
}

TEST_F(TableGridViewTest, TheTableFileRoundTripsAndKeepsTheEntryRow) {
  TheTable().Put(0, "Ann", 100.0, 40, 25.0, 1);
  TheTable().Put(1, "Bo", 200.0, 12, 75.0, 0);
  ShowGrid();
  EXPECT_EQ(grid->GetTableFilePath(), "E:\\cia0.TBL");
  ASSERT_TRUE(page->OnCommand(ID_FILE_SAVE));
  EXPECT_EQ(LastBox(), ResourceText(IDS_TABLE_SAVED));
  ASSERT_TRUE(std::filesystem::exists(TableFile()));
  const std::vector<BYTE> saved = StoreTableBytes(TheTable());
  EXPECT_EQ(data.Read("cia0.TBL"), std::string(saved.begin(), saved.end()));

  // Rows deleted, then the saved table opened again: its rows and the entry row.
  ClickRowHeading(0);
  ClickRowHeading(2, Qt::ShiftModifier);
  Key(Qt::Key_Delete);
  ASSERT_EQ(TheTable().GetRowCount(), 0);
  ASSERT_TRUE(page->OnCommand(ID_FILE_OPEN));
  EXPECT_EQ(LastBox(), ResourceText(IDS_TABLE_LOADED));
  EXPECT_EQ(TheTable().GetRowCount(), 2);
  EXPECT_EQ(grid->GetRowCount(), 3);
  EXPECT_EQ(Shown(1, Table::kName), "Bo");
  EXPECT_EQ(Shown(0, Table::kPortion), "25.00%");
  EXPECT_EQ(Shown(2, Table::kName), "");

  // An empty table is not saved: the user is told and the file stays.
  ClickRowHeading(0);
  ClickRowHeading(2, Qt::ShiftModifier);
  Key(Qt::Key_Delete);
  page->OnCommand(ID_FILE_SAVE);
  EXPECT_EQ(LastBox(), ResourceText(IDS_TABLE_EMPTY_SAVE));
  EXPECT_EQ(data.Read("cia0.TBL"), std::string(saved.begin(), saved.end()));
  EXPECT_FALSE(page->OnCommand(ID_FILE_NEW));
}

TEST_F(TableGridViewTest, MissingDamagedAndTooLongFilesLeaveTheTableAsItWas) {
  TheTable().Put(0, "Ann", 100.0);
  ShowGrid();
  page->OnCommand(ID_FILE_OPEN);
  EXPECT_EQ(LastBox(), ResourceText(IDS_TABLE_NOT_SAVED));

  Table six;  // more rows than the table takes, written in its own layout
  std::vector<BYTE> tooLong = {6};
  for (int i = 0; i < 5; ++i) six.Put(i, "X", 1.0);
  std::vector<BYTE> five = StoreTableBytes(six);
  tooLong.insert(tooLong.end(), five.begin() + 1, five.end());
  tooLong.insert(tooLong.end(), five.begin() + 1, five.begin() + 1 + (five.size() - 1) / 5);
  std::vector<BYTE> damaged = five;
  damaged[damaged.size() - 1 - 8] = 7;  // a contingent flag of the last row
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"six rows", tooLong, "at most 5"},
      {"a flag that is neither yes nor no", damaged, "neither 0 nor 1"},
      {"cut short", std::vector<BYTE>(five.begin(), five.begin() + 9), "ends before its last row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    data.Write("cia0.TBL", std::string(c.bytes.begin(), c.bytes.end()));
    page->OnCommand(ID_FILE_OPEN);
    EXPECT_NE(LastBox().find("cannot be loaded"), std::string::npos) << LastBox();
    EXPECT_NE(LastBox().find(c.reason), std::string::npos) << LastBox();
    EXPECT_EQ(boxes.boxes.back().type & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(TheTable().GetRowCount(), 1);
    EXPECT_STREQ(TheTable().m_rows[0].name, "Ann");
    EXPECT_EQ(grid->GetRowCount(), 2);
  }
  // There, but not a file that can be read.
  std::filesystem::remove(TableFile());
  std::filesystem::create_directory(TableFile());
  page->OnCommand(ID_FILE_OPEN);
  EXPECT_EQ(LastBox(), ResourceText(IDS_TABLE_FILE_ERROR));
  EXPECT_EQ(TheTable().GetRowCount(), 1);
}

TEST_F(TableGridViewTest, TheGridTabLooksTidy) {
  TheTable().Put(0, "Ann Smith", 1500.0, 45, 12.5, 1);
  TheTable().Put(1, "Bo Smith", 2500.0, 12, 87.5, 0);
  TheTable().Recalculate();
  ShowGrid();
  Click(1, Table::kAge);
  const char* buildDir = std::getenv("FINOVAR_BUILD_DIR");
  const QString dir = QString(buildDir ? buildDir : ".") + "/test-artifacts";
  QDir().mkpath(dir);
  const QImage image = page->grab().toImage();
  EXPECT_TRUE(image.save(dir + "/table-grid.png"));
  EXPECT_FALSE(image.isNull());
  // With a choice cell open, and the calculation hint of the greyed column.
  Click(0, Table::kContingent);
  Key(Qt::Key_Space);
  EXPECT_TRUE(page->grab().toImage().save(dir + "/table-grid-editing.png"));
  Key(Qt::Key_Escape);
}

}  // namespace
