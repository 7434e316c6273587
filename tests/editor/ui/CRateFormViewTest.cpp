/*
 * Drives the rates form, where a count edit sets how many bands of rate and start year the grid
 * shows. The tests type counts and cells as a user would, then compare the grid, the band records
 * and the message boxes. Start years have to rise from band to band and rates have to stay within
 * limits; a refused value leaves the record alone and keeps the cell's editor open for another
 * try.
 */
#include "editor/ui/CRateFormView.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>

#include "editor/core/ViewTexts.h"
#include "tests/editor/core/EditorLanguageLibrary.h"
#include "tests/editor/ui/EditorUiFixture.h"

namespace {

class CRateFormViewTest : public EditorUiTest {
 protected:
  void SetUp() override {
    EditorUiTest::SetUp();
    EditorViewContext context;
    context.setModified = [this](bool on) { modified = on; };
    // The form works on the fixture's data, so window has to be released before SetUp is run a
    // second time.
    window = MakeRateFormView(*data, context);
    View()->OnInitialUpdate();
    ShowActive(View());
  }
  CRateFormView* View() const { return static_cast<CRateFormView*>(window.get()); }
  QAbstractItemModel* Model() const { return View()->Grid()->model(); }
  QString Shown(int row, int column) const { return Model()->index(row, column).data().toString(); }
  void TypeCount(const char* typed) {
    CSpinByteEdit* count = View()->BandCount();
    count->setFocus();
    QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(count, typed);
    QTest::keyClick(count, Qt::Key_Return);
  }
  // Opens the cell's editor, replaces its text and leaves it with Tab.
  void TypeCell(int row, int column, const char* typed) {
    View()->Grid()->setFocus();
    // The cell is made current first, because F2 opens the editor of the current cell.
    View()->Grid()->setCurrentIndex(Model()->index(row, column));
    QTest::keyClick(View()->Grid(), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  bool modified = false;
};

TEST_F(CRateFormViewTest, ANewCaseShowsOneBandAndNewBandsFollowIt) {
  EXPECT_EQ(Model()->rowCount(), 1);
  EXPECT_EQ(Shown(0, 0), "6.000%");
  EXPECT_EQ(Shown(0, 1), "0");
  // The first band's start year is fixed at 0, so the bands cover the case from its beginning.
  EXPECT_FALSE(Model()->flags(Model()->index(0, 1)) & Qt::ItemIsEditable);
  TypeCount("3");
  EXPECT_EQ(Model()->rowCount(), 3);
  // A new band takes the rate of the one before it and starts one year later, which gives the
  // start years 0, 1 and 2.
  EXPECT_EQ(Shown(1, 0), "6.000%");
  EXPECT_EQ(Shown(1, 1), "1");
  EXPECT_EQ(Shown(2, 1), "2");
  EXPECT_TRUE(modified);
  TypeCount("6");
  EXPECT_EQ(boxes.boxes.back().text, ViewMessage(IDS_SPIN_RANGE, {1LL, 5LL}));
  // Down to one band and up to two again: the second band starts afresh.
  TypeCell(1, 0, "8");
  TypeCount("1");
  TypeCount("2");
  EXPECT_EQ(Shown(1, 0), "6.000%");
  EXPECT_EQ(Shown(1, 1), "1");
}

TEST_F(CRateFormViewTest, AStartYearOutOfOrderIsRefusedAndStaysInItsCell) {
  TypeCount("3");
  data->m_Bands[1].m_nFromYear = 5;
  data->m_Bands[2].m_nFromYear = 10;
  // The years were written straight to the record, so the grid has to read them again before a
  // cell is edited.
  View()->OnUpdate();
  TypeCell(2, 1, "5");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // The band before starts in year 5, so the lowest year allowed here is 5 + 1 = 6; the last band
  // may go up to 99.
  EXPECT_EQ(boxes.boxes[0].text, ViewMessage(IDS_START_YEAR_RANGE, {6LL, 99LL}));
  EXPECT_EQ(+data->m_Bands[2].m_nFromYear, 10);
  // The edit stays in the cell with the refused number, selected.
  EXPECT_EQ(View()->Grid()->currentIndex(), Model()->index(2, 1));
  // If the editor had closed, the focus widget would be no spin box and the cast would give null.
  auto* spin = qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget());
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->text(), "5");
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, "7");
  QTest::keyClick(spin, Qt::Key_Return);
  EXPECT_EQ(+data->m_Bands[2].m_nFromYear, 7);
  // The band between may not pass the one after it.
  TypeCell(1, 1, "8");
  // Its neighbours start in years 0 and 7, so the range is 0 + 1 = 1 to 7 - 1 = 6, and 8 is
  // refused.
  EXPECT_EQ(boxes.boxes.back().text, ViewMessage(IDS_START_YEAR_RANGE, {1LL, 6LL}));
  EXPECT_EQ(+data->m_Bands[1].m_nFromYear, 5);
  Grab(View(), "rates");
}

TEST_F(CRateFormViewTest, ARateIsTypedInPercentFrom1To30) {
  TypeCell(0, 0, "0.5");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, ViewMessage(IDS_RATE_RANGE));
  // The record holds the rate as a fraction, so 6.000% on screen is 0.06 here.
  EXPECT_DOUBLE_EQ(+data->m_Bands[0].m_dRate, 0.06);
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->selectedText(), "0.5");
  // The refused text is still selected, so typing replaces it. 30 is the upper limit itself and is
  // accepted.
  QTest::keyClicks(edit, "30");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(+data->m_Bands[0].m_dRate, 0.30);
  EXPECT_EQ(Shown(0, 0), "30.000%");
  EXPECT_TRUE(modified);
}

TEST_F(CRateFormViewTest, InFrenchTheFormShowsFrenchLabelsHeadersAndMessages) {
  EditorLanguageLibrary french("SNWFrench");
  // The English form has to go before SetUp replaces the data it works on.
  window.reset();
  SetUp();
  EXPECT_EQ(Labels(View()), (std::vector<std::string>{"Nombre de tranches de taux"}));
  EXPECT_EQ(Headers(Model()), (std::vector<std::string>{"Taux", "Année de début"}));
  EXPECT_EQ(Shown(0, 0), "6.000%");
  TypeCell(0, 0, "0.5");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes.back().text, "Le taux doit se situer entre 1 % et 30 %.");
  TypeCount("6");
  // The latest box is the one to look at, because the refused rate has already added one.
  EXPECT_EQ(boxes.boxes.back().text, "Entrez un nombre de 1 \xE0 5.");
  Grab(View(), "rates-french");
}

}  // namespace
