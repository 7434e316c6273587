/*
 * Tests the grid base class through a small derived grid that reads and writes the insureds in the
 * case data. The derived class supplies the cell texts, the styles and the storing of a cell; the
 * base class handles moving between cells, opening editors and reporting changes. The tests send
 * keys to whichever widget has the focus, because typing opens an editor that takes the focus from
 * the grid. A counter records how often the grid reports a modification.
 */
#include "editor/ui/CBridgeGrid.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QSpinBox>

#include "tests/editor/ui/EditorUiFixture.h"

namespace {

// A grid of the insureds' names, ages and genders, over the case data; the last
// insured's age is shown only.
class SampleGrid : public CBridgeGrid {
 public:
  // The grid keeps a reference to the case data, which must therefore outlive it.
  explicit SampleGrid(CInternalBridgeInfo& data) : m_data(data) {}
  bool StoreCell(int row, int column, const QString& text) override {
    BRIDGE_INSURED& insured = m_data.m_Insureds[row];
    // The temporary string lives until the end of this statement, so the pointer from c_str()
    // stays valid during the assignment.
    if (column == 0) insured.m_strName = text.toStdString().c_str();
    else if (column == 1) insured.m_nAge = static_cast<BYTE>(text.toInt());
    else insured.m_nGender = static_cast<BYTE>(text.toInt());
    return true;
  }
  // For the gender this gives the stored index as text, "0" or "1"; the grid turns it into the
  // choice shown, as the tests see "Female" or "Male".
  QString LoadCell(int row, int column) const override {
    const BRIDGE_INSURED& insured = m_data.m_Insureds[row];
    if (column == 0) return insured.m_strName.GetString();
    return QString::number(column == 1 ? insured.m_nAge : insured.m_nGender);
  }
  CellStyle GetColumnStyle(int column) const override { return m_styles[column]; }
  CellStyle GetCellStyle(int row, int column) const override {
    // A single cell's style starts from a copy of its column's style, so the read-only flag set
    // below does not spread to the other rows.
    CellStyle style = GetColumnStyle(column);
    if (row == RowCount() - 1 && column == 1) style.readOnly = true;
    return style;
  }
  void InitStyles() override {
    m_styles[0] = BaseStyle();
    m_styles[0].maxLength = 35;
    m_styles[1] = BaseStyle();
    m_styles[1].kind = CellKind::kDigitSpin;
    m_styles[1].upper = 99;
    m_styles[1].wrap = true;
    m_styles[2] = BaseStyle();
    m_styles[2].kind = CellKind::kChoiceSpin;
    // The order matters because the position in this list is the value stored: 0 for Female and 1
    // for Male. The upper bound is the last valid index and has to grow with the list.
    m_styles[2].choices = {"Female", "Male"};
    m_styles[2].upper = 1;
    m_styles[2].wrap = true;
    m_styles[2].startValue = 1;
  }
  int ColumnCount() const override { return 3; }
  QString HeaderText(int column) const override { return QStringList{"Name", "Age", "Gender"}[column]; }

 private:
  CInternalBridgeInfo& m_data;
  CellStyle m_styles[3];
};

class CBridgeGridTest : public EditorUiTest {
 protected:
  void SetUp() override {
    EditorUiTest::SetUp();
    auto* grid = new SampleGrid(*data);
    window.reset(grid);
    grid->resize(500, 300);
    // The callback counts reported changes, so a test can check that moving around or leaving an
    // unchanged editor reports none.
    grid->SetupGrid([this] { ++modified; });
    grid->SetRowCount(3);
    ShowActive(grid);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
  }
  SampleGrid* Grid() const { return static_cast<SampleGrid*>(window.get()); }
  std::pair<int, int> Current() const { return {Grid()->currentIndex().row(), Grid()->currentIndex().column()}; }
  // Types as a user does: each key goes where the focus is (the cell editor, once open).
  static void Type(const QString& text) {
    for (QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  }
  int modified = 0;
};

TEST_F(CBridgeGridTest, TabAndEnterWalkTheCellsAndStopAtTheLast) {
  QTest::keyClick(Grid(), Qt::Key_Tab);
  EXPECT_EQ(Current(), std::pair(0, 1));
  // Enter walks the cells just as Tab does: from (0, 1) to (0, 2), then over the end of the row to
  // (1, 0).
  QTest::keyClick(Grid(), Qt::Key_Return);
  QTest::keyClick(Grid(), Qt::Key_Enter);
  EXPECT_EQ(Current(), std::pair(1, 0));
  QTest::keyClick(Grid(), Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Current(), std::pair(0, 2));
  // Shift reverses Enter as well: (0, 2) to (0, 1), then to (0, 0) with the first Backtab. The
  // second one goes round to the last cell, whereas forward movement stops there.
  QTest::keyClick(Grid(), Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClick(Grid(), Qt::Key_Backtab);
  QTest::keyClick(Grid(), Qt::Key_Backtab);
  EXPECT_EQ(Current(), std::pair(2, 2));  // from the first cell to the last
  QTest::keyClick(Grid(), Qt::Key_Tab);
  EXPECT_EQ(Current(), std::pair(2, 2));  // the last cell stays
  EXPECT_TRUE(Grid()->hasFocus());
  // Delete on a cell without an open editor leaves its value alone.
  QTest::keyClick(Grid(), Qt::Key_Delete);
  EXPECT_EQ(Grid()->model()->index(2, 2).data().toString(), "Male");
  EXPECT_EQ(modified, 0);
}

TEST_F(CBridgeGridTest, TypedCellsGoStraightIntoTheCaseDataAndMarkItModified) {
  Type("Ann Insured");
  // Tab in the editor does two things: it stores the text through StoreCell and moves the grid to
  // the next cell.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_STREQ(data->m_Insureds[0].m_strName.GetString(), "Ann Insured");
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(Current(), std::pair(0, 1));

  // The age cell takes digits only.
  QTest::keyClick(Grid(), Qt::Key_F2);
  auto* spin = qobject_cast<QSpinBox*>(QApplication::focusWidget());
  ASSERT_NE(spin, nullptr);
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, "-5.7");
  // The minus sign and the point are dropped one by one as they are typed, so the digits that
  // remain form 57.
  EXPECT_EQ(spin->text(), "57");
  QTest::keyClick(spin, Qt::Key_Return);  // Enter moves on like Tab
  EXPECT_EQ(+data->m_Insureds[0].m_nAge, 57);
  EXPECT_EQ(Current(), std::pair(0, 2));

  // The choice cell: a first letter selects, space toggles; the index is stored.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(+data->m_Insureds[0].m_nGender, 0);
  EXPECT_EQ(Grid()->model()->index(0, 2).data().toString(), "Female");
  // One report for each of the name, the age and the gender stored so far.
  EXPECT_EQ(modified, 3);

  // A cell whose value is untouched is not stored again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  Grid()->setCurrentIndex(Grid()->model()->index(1, 1));
  QTest::keyClick(Grid(), Qt::Key_F2);
  // The editor was opened but its value not changed, so closing it must not store anything;
  // otherwise just walking through the cells would mark the case as modified.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(modified, 3);
}

TEST_F(CBridgeGridTest, ANameCellTakesAtMost35CharactersAndAShownCellNone) {
  Type(QString(36, 'x'));
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(edit, nullptr);
  // The limit of 35 comes from the style of column 0; the 36th character is ignored and raises no
  // error.
  EXPECT_EQ(edit->text().size(), 35);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(std::string(data->m_Insureds[0].m_strName.GetString()), std::string(35, 'x'));
  // Row 2 is the last of the three rows, the one whose age GetCellStyle makes read-only; the same
  // column stays editable in row 1.
  EXPECT_FALSE(Grid()->model()->flags(Grid()->model()->index(2, 1)) & Qt::ItemIsEditable);
  EXPECT_TRUE(Grid()->model()->flags(Grid()->model()->index(1, 1)) & Qt::ItemIsEditable);
  // The case data is read whenever a cell is drawn: no copy to go stale.
  data->m_Insureds[1].m_nAge = 77;
  EXPECT_EQ(Grid()->model()->index(1, 1).data().toString(), "77");
}

}  // namespace
