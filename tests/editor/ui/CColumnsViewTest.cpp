/*
 * Tests the yearly columns form: a grid with one row per projection year, two spins for the
 * projection and premium years, and the column mask. The parts depend on one another: the age
 * limits the years, the years limit the premium years, typed premiums move the premium years, and
 * clicks on optional headers change the mask. Tests edit through the grid, the spins or the
 * clipboard commands and then compare the case data with what is shown. Rows count from 0, while
 * years in messages count from 1.
 */
#include "editor/ui/CColumnsView.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>

#include "editor/core/ViewTexts.h"
#include "tests/editor/core/EditorLanguageLibrary.h"
#include "tests/editor/ui/EditorUiFixture.h"

namespace {

class CColumnsViewTest : public EditorUiTest {
 protected:
  void SetUp() override {
    EditorUiTest::SetUp();
    data->m_nAge = 40;
    data->m_nYears = 60;
    // Column 0 holds the premiums. Ten years of 1000 followed by zeros agree with the 10 premium
    // years set below, and 60 years are the most that age 40 allows.
    for (int year = 0; year < 100; ++year) data->SetScheduleValue(0, year, year < 10 ? 1000 : 0);
    data->m_nPremiumYears = 10;
    EditorViewContext context;
    context.setModified = [this](bool on) { modified = on; };
    window = MakeColumnsView(*data, context);
    View()->OnInitialUpdate();
    ShowActive(View());
  }
  CColumnsView* View() const { return static_cast<CColumnsView*>(window.get()); }
  CColumnsGrid* Grid() const { return View()->Grid(); }
  QAbstractItemModel* Model() const { return Grid()->model(); }
  QString Shown(int row, int column) const { return Model()->index(row, column).data().toString(); }
  void ClickHeader(int column) {
    QHeaderView* header = Grid()->horizontalHeader();
    // The column must be scrolled into view first, because the click position is measured in the
    // visible part of the header; a hidden column would give a point outside it.
    Grid()->scrollTo(Model()->index(0, column));
    int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
  }
  void TypeSpin(CSpinByteEdit* spin, const char* typed) {
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, typed);
    QTest::keyClick(spin, Qt::Key_Return);
  }
  void TypeCell(int row, int column, const char* typed) {
    Grid()->setFocus();
    Grid()->setCurrentIndex(Model()->index(row, column));
    QTest::keyClick(Grid(), Qt::Key_F2);
    // F2 has moved the focus to the cell's editor, so from here on the keys go to the focused
    // widget and no longer to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // Typing an empty text sends no keys at all, so the selected old value has to be removed with
    // Delete.
    if (*typed == '\0') QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  void Select(int top, int left, int bottom, int right) {
    Grid()->setFocus();
    // The current cell is set before the block is selected, since setting it changes the
    // selection; the other way round, the block would be lost.
    Grid()->setCurrentIndex(Model()->index(top, left));
    Grid()->selectionModel()->select(QItemSelection(Model()->index(top, left), Model()->index(bottom, right)),
                                     QItemSelectionModel::ClearAndSelect);
  }
  bool modified = false;
};

TEST_F(CColumnsViewTest, OptionalColumnsShowNAAndTheirHeadersSwitchThem) {
  EXPECT_EQ(Model()->rowCount(), 60);
  EXPECT_EQ(Shown(0, 0), "$1,000.00");
  // The mask starts at 127, the bits of columns 0 to 6, so columns 7 to 11 are switched off: red
  // header, N/A in the cells and no editing.
  for (int column = 7; column < 12; ++column) {
    EXPECT_EQ(Shown(0, column), "N/A") << column;
    EXPECT_EQ(Model()->headerData(column, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(Model()->flags(Model()->index(0, column)) & Qt::ItemIsEditable);
  }
  EXPECT_FALSE(View()->Mask()->isEnabled());
  Grab(View(), "columns");
  // Column 7 has the bit 128, so switching it on makes the mask 255, and the next click on its
  // header brings back 127.
  ClickHeader(7);
  EXPECT_EQ(+data->m_dwColumnMask, 255u);
  EXPECT_EQ(View()->Mask()->text(), "255");
  EXPECT_EQ(Shown(0, 7), "$0.00");
  EXPECT_EQ(Model()->headerData(7, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
  EXPECT_TRUE(modified);
  TypeCell(20, 7, "3000");
  ClickHeader(7);
  EXPECT_EQ(+data->m_dwColumnMask, 127u);
  EXPECT_EQ(Shown(20, 7), "N/A");
  EXPECT_EQ(data->GetScheduleValue(7, 20), 3000.0);  // the values stay in the record
  // Column 3 is among the columns that must stay, so a click on its header leaves the mask alone.
  ClickHeader(3);
  EXPECT_EQ(+data->m_dwColumnMask, 127u);
}

TEST_F(CColumnsViewTest, TheYearsAddRowsOfZerosAndFollowTheAge) {
  data->SetScheduleValue(2, 55, 77);
  data->m_nAge = 30;
  // The age was changed directly in the case, so the spins must be told to take their new limits;
  // at age 30 up to 70 years are allowed.
  View()->RefreshYearRanges();
  TypeSpin(View()->Years(), "70");
  EXPECT_EQ(Model()->rowCount(), 70);
  EXPECT_EQ(Shown(65, 2), "$0.00");
  TypeSpin(View()->Years(), "50");
  EXPECT_EQ(Model()->rowCount(), 50);
  TypeSpin(View()->Years(), "60");
  // Row 55 held 77 before the cut to 50 years. Growing back to 60 shows zero there, so shortening
  // really discards the values and does not merely hide them.
  EXPECT_EQ(Shown(55, 2), "$0.00");
  // At age 40 the projection ends with year 60.
  data->m_nAge = 40;
  View()->RefreshYearRanges();
  // 40 plus 61 would pass age 100, so 60 is the highest number accepted.
  TypeSpin(View()->Years(), "61");
  ASSERT_FALSE(boxes.boxes.empty());
  EXPECT_EQ(boxes.boxes.back().text, ViewMessage(IDS_SPIN_RANGE, {1LL, 60LL}));
  // A loaded case of 80 years shows them all.
  data->m_nAge = 20;
  data->m_nYears = 80;
  data->SetScheduleValue(1, 79, 4242);
  View()->OnUpdate();
  EXPECT_EQ(Model()->rowCount(), 80);
  EXPECT_EQ(Shown(79, 1), "$4,242.00");
  // The premiums never outlast the years.
  TypeSpin(View()->PremiumYears(), "81");
  EXPECT_EQ(boxes.boxes.back().text, ViewMessage(IDS_SPIN_RANGE, {1LL, 80LL}));
}

TEST_F(CColumnsViewTest, ThePremiumYearsFollowThePremiumsTyped) {
  TypeCell(9, 0, "0");
  // The premium years end at the last year with a premium. With the tenth year set to zero, that
  // is year 9.
  EXPECT_EQ(+data->m_nPremiumYears, 9);
  EXPECT_EQ(View()->PremiumYears()->text(), "9");
  TypeCell(14, 0, "500");
  // Row 14 is year 15; the empty years before it are counted too.
  EXPECT_EQ(+data->m_nPremiumYears, 15);
  // Clearing a premium in the middle keeps the later ones in the premium years.
  TypeCell(4, 0, "0");
  EXPECT_EQ(+data->m_nPremiumYears, 15);
  // A text that is no number is refused, never read as 0.
  TypeCell(3, 0, "many");
  EXPECT_EQ(boxes.boxes.back().text, ViewText(IDS_EDIT_NOT_A_NUMBER));
  EXPECT_EQ(data->GetScheduleValue(0, 3), 1000.0);
}

TEST_F(CColumnsViewTest, CutPasteAndUndoWorkOnBlocksAndKeepThePremiumYearsTrue) {
  View()->Years()->setFocus();
  // The edit commands work on the grid, so they are not available while a spin has the focus.
  EXPECT_FALSE(View()->CanCopy());
  EXPECT_FALSE(View()->CanUndo());
  Select(5, 0, 9, 0);
  ASSERT_TRUE(View()->CanCopy());
  View()->Cut();
  // The clipboard receives plain numbers without currency signs, one row per line and with a line
  // end after the last one.
  EXPECT_EQ(QApplication::clipboard()->text(), "1000\n1000\n1000\n1000\n1000\n");
  EXPECT_EQ(+data->m_nPremiumYears, 5);
  EXPECT_EQ(View()->PremiumYears()->text(), "5");
  Select(19, 0, 19, 0);
  ASSERT_TRUE(View()->CanPaste());
  View()->Paste();
  // The five copied values fill rows 19 to 23, so the last premium is now in year 24.
  EXPECT_EQ(+data->m_nPremiumYears, 24);
  EXPECT_EQ(Shown(23, 0), "$1,000.00");
  // One Undo takes back a whole block together with the premium years: first the paste, from 24 to
  // 5, then the cut, from 5 to 10.
  View()->Undo();
  EXPECT_EQ(+data->m_nPremiumYears, 5);
  View()->Undo();
  EXPECT_EQ(+data->m_nPremiumYears, 10);
  EXPECT_EQ(Shown(9, 0), "$1,000.00");
  View()->PremiumYears()->setFocus();
  EXPECT_FALSE(View()->CanPaste());
}

TEST_F(CColumnsViewTest, AWithdrawalInAPremiumYearIsRefusedWhereItIsTyped) {
  // Column 7 is switched off at the start and cannot be edited until its header has been clicked.
  ClickHeader(7);
  TypeCell(4, 7, "2500");
  ASSERT_FALSE(boxes.boxes.empty());
  // Row 4 is year 5, which lies within the 10 premium years, so a withdrawal there is refused and
  // the message names the year.
  EXPECT_EQ(boxes.boxes.back().text, ViewMessage(IDS_WITHDRAWAL_IN_DEPOSIT, {5LL}));
  EXPECT_EQ(data->GetScheduleValue(7, 4), 0.0);
  // Escape closes the editor that still holds the refused amount, so that the next cell can be
  // edited.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  TypeCell(12, 7, "2500");
  EXPECT_EQ(data->GetScheduleValue(7, 12), 2500.0);
  // The same rule is checked from the other side: 20 premium years would cover the withdrawal in
  // year 13, so the spin refuses and shows 10 again.
  TypeSpin(View()->PremiumYears(), "20");
  EXPECT_EQ(boxes.boxes.back().text, ViewMessage(IDS_WITHDRAWAL_IN_DEPOSIT, {13LL}));
  EXPECT_EQ(+data->m_nPremiumYears, 10);
  EXPECT_EQ(View()->PremiumYears()->text(), "10");
}

TEST_F(CColumnsViewTest, InFrenchTheFormShowsFrenchLabelsHeadersTipsAndMessages) {
  EditorLanguageLibrary french("SNWFrench");
  // The form must be built again while the French library is loaded, because the existing one
  // already carries its texts.
  window.reset();
  SetUp();
  EXPECT_EQ(Labels(View()),
            (std::vector<std::string>{"Années de projection", "Années de prime", "Masque de colonnes"}));
  const std::vector<std::string> headers = Headers(Model());
  ASSERT_EQ(headers.size(), 12u);
  EXPECT_EQ(headers[0], "Prime");
  EXPECT_EQ(headers[7], "Retrait");
  EXPECT_EQ(Model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString().toStdString(),
            "Cette colonne doit figurer dans tout fichier de liaison.");
  EXPECT_EQ(Model()->index(0, 7).data(Qt::ToolTipRole).toString().toStdString(),
            "Cette colonne ne figure pas dans le fichier de liaison.  Cliquez sur l'en-tête pour l'ajouter.");
  // A French amount is typed with a decimal comma and grouped by blanks.
  TypeCell(2, 1, "12 345,67 $");
  // The blank is taken as a group separator and the comma as the decimal sign, so the text is read
  // as 12345.67; the cell then shows it with a point.
  EXPECT_DOUBLE_EQ(data->GetScheduleValue(1, 2), 12345.67);
  EXPECT_EQ(Shown(2, 1).toStdString(), "12 345.67$");
  TypeCell(3, 1, "0,5");
  EXPECT_DOUBLE_EQ(data->GetScheduleValue(1, 3), 0.5);
  TypeSpin(View()->Years(), "61");
  EXPECT_EQ(boxes.boxes.back().text, "Entrez un nombre de 1 \xE0 60.");
  Grab(View(), "columns-french");
}

}  // namespace
