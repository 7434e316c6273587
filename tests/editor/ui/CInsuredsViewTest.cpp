/*
 * Drives the insureds form with keys and checks the grid, the count edit and the insured records
 * against each other. SetUp opens the form on a single life; the tests then choose a policy type,
 * which decides how many insureds are allowed and whether their faces can be edited, and type
 * counts or cell values that go into the record. Tests also write to the record directly, and the
 * form shows such a change only when it reads the record again.
 */
#include "editor/ui/CInsuredsView.h"

#include <QKeyEvent>

#include <QAbstractItemModel>
#include <QApplication>

#include "editor/core/InsuredsRules.h"
#include "editor/core/ViewTexts.h"
#include "tests/editor/core/EditorLanguageLibrary.h"
#include "tests/editor/ui/EditorUiFixture.h"

namespace {

class CInsuredsViewTest : public EditorUiTest {
 protected:
  void SetUp() override {
    EditorUiTest::SetUp();
    // The contract's face and client name are the same as those of insured 0, so the single-life
    // row can be checked against known values.
    data->m_dFaceAmount = 150000;
    data->m_strClientName = "Main Client";
    data->m_Insureds[0] = {40, 0, 1, "Main Client", 150000};
    EditorViewContext context;
    context.setModified = [this](bool on) { modified = on; };
    window = MakeInsuredsView(*data, context);
    View()->OnInitialUpdate();
    ShowActive(View());
  }
  // The cast holds because SetUp puts only the result of MakeInsuredsView in window; SetUp has to
  // have run.
  CInsuredsView* View() const { return static_cast<CInsuredsView*>(window.get()); }
  QAbstractItemModel* Model() const { return View()->Grid()->model(); }
  bool Editable(int row, int column) const { return Model()->flags(Model()->index(row, column)) & Qt::ItemIsEditable; }
  // Chooses a policy type with the arrow keys, as a user does.
  void ChoosePolicy(int type) {
    CBoundComboBox* combo = View()->PolicyType();
    // The arrow keys act on the combo only while it has the focus. The loops end only if each key
    // moves the index, so type has to be an entry of the list.
    combo->setFocus();
    while (combo->currentIndex() < type) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > type) QTest::keyClick(combo, Qt::Key_Up);
  }
  void TypeCount(const char* typed) {
    CSpinByteEdit* count = View()->InsuredCount();
    count->setFocus();
    // Select-all makes the typed digits replace the old count, and Return commits them without
    // moving the focus.
    QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(count, typed);
    QTest::keyClick(count, Qt::Key_Return);
  }
  bool modified = false;
};

TEST_F(CInsuredsViewTest, ASingleLifeIsShownOnlyOnTheButtonFace) {
  EXPECT_EQ(Model()->rowCount(), 1);
  // A single life has exactly one insured, so there is no count to choose.
  EXPECT_FALSE(View()->InsuredCount()->isEnabled());
  const QColor buttonFace = QApplication::palette().color(QPalette::Button);
  for (int column = 0; column < kInsuredColumns; ++column) {
    EXPECT_FALSE(Editable(0, column)) << column;
    EXPECT_EQ(Model()->index(0, column).data(Qt::BackgroundRole).value<QColor>(), buttonFace) << column;
  }
  EXPECT_EQ(Model()->index(0, 0).data().toString(), "Main Client");
  EXPECT_EQ(Model()->index(0, 2).data().toString(), "Male");
  EXPECT_EQ(Model()->index(0, 4).data().toString(), "$150,000.00");
  EXPECT_FALSE(modified);
  Grab(View(), "insureds-single");
}

TEST_F(CInsuredsViewTest, AJointPolicyAddsASecondInsuredWithTheContractsFace) {
  ChoosePolicy(kJointSecondToDie);
  // Leaving single life raises the count from 1 to 2, the least a joint policy takes, and fills
  // the new row with default values and no name.
  EXPECT_EQ(+data->m_nInsuredCount, 2);
  EXPECT_EQ(Model()->rowCount(), 2);
  EXPECT_EQ(View()->InsuredCount()->text(), "2");
  EXPECT_TRUE(View()->InsuredCount()->isEnabled());
  EXPECT_EQ(Model()->index(1, 1).data().toString(), "40");
  EXPECT_EQ(Model()->index(1, 2).data().toString(), "Male");
  EXPECT_EQ(Model()->index(1, 3).data().toString(), "Non-smoker");
  EXPECT_EQ(Model()->index(1, 0).data().toString(), "");
  // Joint insureds share the contract's face: the new entry gets 150000 and its face cell is
  // locked, while its name cell is open.
  EXPECT_EQ(+data->m_Insureds[1].m_dFace, 150000.0);
  EXPECT_FALSE(Editable(1, 4));
  EXPECT_TRUE(Editable(1, 0));
  EXPECT_TRUE(modified);
  // The count now takes 2 to 5, with the policy's own message.
  TypeCount("1");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, ViewMessage(IDS_INSURED_COUNT_RANGE, {2LL, 5LL}));
  EXPECT_EQ(+data->m_nInsuredCount, 2);
}

TEST_F(CInsuredsViewTest, MultipleLivesEditTheirFacesAndANewInsuredStartsAtZero) {
  ChoosePolicy(kJointFirstToDie);
  // The count is raised before the type changes, to show that going from joint to multiple lives
  // keeps the three insureds.
  TypeCount("3");
  ChoosePolicy(kMultipleLives);
  EXPECT_EQ(Model()->rowCount(), 3);
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(Editable(row, 4)) << row;
  // Under multiple lives each insured has a face of its own, so the fourth starts at 0 instead of
  // the contract's 150000.
  TypeCount("4");
  EXPECT_EQ(Model()->rowCount(), 4);
  EXPECT_EQ(+data->m_Insureds[3].m_dFace, 0.0);

  // An age the reader would refuse cannot be typed: the cell takes two digits at most 99.
  View()->Grid()->setFocus();
  View()->Grid()->setCurrentIndex(Model()->index(3, 1));
  // F2 opens the cell's editor, which takes the focus; the keys that follow therefore go to the
  // focus widget and not to the grid.
  QTest::keyClick(View()->Grid(), Qt::Key_F2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "123");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // Only the limit is checked, not which of the typed digits the editor kept.
  EXPECT_LE(+data->m_Insureds[3].m_nAge, 99);

  // Back to single life: one insured, the main one; the count is locked at 1.
  data->m_nAge = 61;
  ChoosePolicy(kSingleLife);
  EXPECT_EQ(+data->m_nInsuredCount, 1);
  EXPECT_EQ(Model()->rowCount(), 1);
  EXPECT_EQ(+data->m_Insureds[0].m_nAge, 61);
  EXPECT_FALSE(View()->InsuredCount()->isEnabled());
  EXPECT_EQ(View()->InsuredCount()->Upper(), 1);
}

TEST_F(CInsuredsViewTest, ACountLoweredAndRaisedAgainResetsTheEntriesItAdds) {
  ChoosePolicy(kJointFirstToDie);
  TypeCount("4");
  // Written straight into the record, so entry 2, the third insured, differs from the default
  // values before the count drops below it.
  data->m_Insureds[2].m_strName = "Third";
  data->m_Insureds[2].m_nAge = 66;
  TypeCount("2");
  EXPECT_EQ(Model()->rowCount(), 2);
  EXPECT_STREQ(data->m_Insureds[2].m_strName.GetString(), "Third");  // kept in the record
  // Raising the count from 2 to 3 brings entry 2 back into use. It is reset at that moment, so the
  // old name and the age 66 do not come back.
  TypeCount("3");
  EXPECT_EQ(Model()->rowCount(), 3);
  EXPECT_TRUE(data->m_Insureds[2].m_strName.IsEmpty());
  EXPECT_EQ(+data->m_Insureds[2].m_nAge, 40);
  Grab(View(), "insureds-joint");
}

TEST_F(CInsuredsViewTest, ANameCellTakes35CharactersAndKeysGoStraightIntoTheRecord) {
  ChoosePolicy(kMultipleLives);
  View()->Grid()->setFocus();
  View()->Grid()->setCurrentIndex(Model()->index(1, 0));
  // There is no F2 here: the first letter itself opens the editor and moves the focus into it. The
  // focus widget is therefore asked for again at each key. Of the 36 letters typed, 35 are kept.
  for (QChar c : QString(36, 'n')) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(std::string(data->m_Insureds[1].m_strName.GetString()), std::string(35, 'n'));
  // Gender: a first letter picks the entry, stored as its index.
  View()->Grid()->setCurrentIndex(Model()->index(1, 2));
  QTest::keyClick(View()->Grid(), Qt::Key_F2);
  // F picks the female entry of the English list, whose index 0 is what the record stores.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(+data->m_Insureds[1].m_nGender, 0);
  View()->Grid()->setCurrentIndex(Model()->index(1, 4));
  QTest::keyClick(View()->Grid(), Qt::Key_F2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "75000");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(+data->m_Insureds[1].m_dFace, 75000.0);
  // The record holds the plain number 75000; the currency sign, comma and decimals belong to the
  // display only.
  EXPECT_EQ(Model()->index(1, 4).data().toString(), "$75,000.00");
}

// The bridge file holds Windows-1252 text: a name typed with accents is kept in it, one
// byte a letter, and a name read from a file shows its letters.
TEST_F(CInsuredsViewTest, NamesAreWindows1252InTheRecordAndLettersOnScreen) {
  ChoosePolicy(kMultipleLives);
  View()->Grid()->setFocus();
  View()->Grid()->setCurrentIndex(Model()->index(1, 0));
  QTest::keyClick(View()->Grid(), Qt::Key_F2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  for (QChar c : QString::fromUtf8("Hélène Côté")) {  // keys of a French keyboard
    // The letter travels as the text of the event, since no key code is given for it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // Eleven letters have to make eleven bytes, \xE9 for é, \xE8 for è and \xF4 for ô. In UTF-8 the
  // same name would take fifteen.
  EXPECT_EQ(std::string(data->m_Insureds[1].m_strName.GetString()), "H\xE9l\xE8ne C\xF4t\xE9");
  EXPECT_EQ(Model()->index(1, 0).data().toString().toStdString(), "Hélène Côté");
  data->m_Insureds[0].m_strName = "Fran\xE7ois";
  // The name was put in the record behind the form's back, so the form is told to read it again.
  // Both the shown text and the text offered for editing have to be decoded.
  View()->OnUpdate();
  EXPECT_EQ(Model()->index(0, 0).data().toString().toStdString(), "François");
  EXPECT_EQ(Model()->index(0, 0).data(Qt::EditRole).toString().toStdString(), "François");
}

TEST_F(CInsuredsViewTest, InFrenchTheFormShowsFrenchLabelsHeadersChoicesAndMessages) {
  EditorLanguageLibrary french("SNWFrench");
  // The fixture has already opened an English form over the first case data. It has to go before
  // SetUp runs again, because SetUp replaces the data that form works on and builds a new form
  // with the French library in place.
  window.reset();
  SetUp();
  EXPECT_EQ(Labels(View()), (std::vector<std::string>{"Type de police", "Nombre d'assurés"}));
  EXPECT_EQ(Headers(Model()), (std::vector<std::string>{"Nom", "Âge", "Sexe", "Catégorie", "Capital assuré"}));
  EXPECT_EQ(View()->PolicyType()->itemText(0).toStdString(), "Une tête");
  ChoosePolicy(kJointSecondToDie);
  EXPECT_EQ(Model()->index(1, 2).data().toString(), "Homme");
  EXPECT_EQ(Model()->index(1, 3).data().toString(), "Non-fumeur");
  TypeCount("1");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  // The message is compared as Windows-1252 bytes, \xEA for ê, \xE0 for à and \xE9 for é, while
  // the labels above are compared in UTF-8.
  EXPECT_EQ(boxes.boxes[0].text, "Une police conjointe ou sur t\xEAtes multiples compte de 2 \xE0 5 assur\xE9s.");
  Grab(View(), "insureds-french");
}

}  // namespace
