/*
 * Drives the two concept forms with clicks and keys and checks that the list, the mask edit and
 * the mask in the case data agree. A click on an entry toggles its bit in the data and in the
 * edit; a number typed in the edit and ended with Return selects the matching entries. Each test
 * opens its own view over the fixture's data, and the view reports changes through a callback that
 * sets a flag.
 */
#include "editor/ui/CDisallowedConceptsView.h"

#include "editor/core/ViewTexts.h"
#include "tests/editor/core/EditorLanguageLibrary.h"
#include "tests/editor/ui/EditorUiFixture.h"

namespace {

class CDisallowedConceptsViewTest : public EditorUiTest {
 protected:
  template <typename View>
  View* Open(std::unique_ptr<View> view) {
    // The pointer is taken before the move, which leaves view empty; window then owns the form
    // until TearDown.
    View* shown = view.get();
    window = std::move(view);
    shown->OnInitialUpdate();
    ShowActive(shown);
    return shown;
  }
  EditorViewContext Context() {
    EditorViewContext context;
    context.setModified = [this](bool on) { modified = on; };
    return context;
  }
  static void Click(QListWidget* list, int entry) {
    // An entry below the visible part has to be scrolled in first, or the click would miss the
    // viewport.
    list->scrollToItem(list->item(entry));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(entry)).center());
  }
  static std::vector<int> Selected(QListWidget* list) {
    std::vector<int> entries;
    for (int k = 0; k < list->count(); ++k)
      if (list->item(k)->isSelected()) entries.push_back(k);
    return entries;
  }
  bool modified = false;
};

TEST_F(CDisallowedConceptsViewTest, SelectingEntriesSetsTheirBitsAndKeepsTheBitsBeyondTheList) {
  data->m_dwConceptMask1 = 0x40000000u;  // a bit the list does not show, as a file may carry
  auto* view = Open(MakeDisallowedConceptsView(*data, Context()));
  ASSERT_EQ(view->List()->count(), kConceptEntries);
  EXPECT_EQ(view->List()->item(26)->text(), "RP_CR");
  EXPECT_FALSE(modified);
  Click(view->List(), 0);
  Click(view->List(), 26);
  // 67108865 is 2^26 + 1, the bits of entries 26 and 0; bit 30 set above has to survive beside
  // them.
  EXPECT_EQ(+data->m_dwConceptMask1, 0x40000000u | 67108865u);
  EXPECT_EQ(view->Mask()->text(), QString::number(0x40000000u | 67108865u));
  EXPECT_TRUE(modified);
  Grab(view, "disallowed-concepts");
  // A second click on a selected entry clears its bit.
  Click(view->List(), 0);
  Click(view->List(), 26);
  EXPECT_EQ(+data->m_dwConceptMask1, 0x40000000u);
}

TEST_F(CDisallowedConceptsViewTest, TheMaskTypedSelectsItsEntries) {
  auto* view = Open(MakeDisallowedCustomConceptsView(*data, Context()));
  ASSERT_EQ(view->List()->count(), kCustomConceptEntries);
  EXPECT_EQ(view->List()->item(0)->text(), "RP_ER");
  view->Mask()->setFocus();
  view->Mask()->selectAll();
  QTest::keyClicks(view->Mask(), "3");
  QTest::keyClick(view->Mask(), Qt::Key_Return);
  EXPECT_EQ(+data->m_dwConceptMask2, 3u);
  EXPECT_EQ(Selected(view->List()), (std::vector<int>{0, 1}));
  view->Mask()->selectAll();
  // 64 is one past the upper limit, so the mask stays at 3.
  QTest::keyClicks(view->Mask(), "64");
  QTest::keyClick(view->Mask(), Qt::Key_Return);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, ViewMessage(IDS_MASK_RANGE, {0LL, 63LL}));
  EXPECT_EQ(+data->m_dwConceptMask2, 3u);
}

TEST_F(CDisallowedConceptsViewTest, InFrenchTheListShowsFrenchConceptsAndMessages) {
  // The library has to be in place before the view is made, which takes its texts then.
  EditorLanguageLibrary french("SNWFrench");
  auto* view = Open(MakeDisallowedCustomConceptsView(*data, Context()));
  EXPECT_EQ(Labels(view), (std::vector<std::string>{"Concepts non permis"}));
  EXPECT_EQ(view->List()->item(0)->text().toStdString(), "Financement de la retraite - employé");
  view->Mask()->setFocus();
  view->Mask()->selectAll();
  QTest::keyClicks(view->Mask(), "64");
  QTest::keyClick(view->Mask(), Qt::Key_Return);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // Box texts are Windows-1252, where \xE0 is the letter à.
  EXPECT_EQ(boxes.boxes[0].text, "Entrez un nombre de 0 \xE0 63.");
}

}  // namespace
