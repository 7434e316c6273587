/*
 * Runs the basic information form over the fixture's case data, typing into its controls and
 * checking how one entry affects other fields. The callbacks handed to the view set or count
 * members of the fixture, so a test can tell which other parts of the editor were asked to
 * refresh. Where a test changes the case data directly and wants the form to show it, it calls
 * OnUpdate. The last test builds the form a second time with the French texts loaded.
 */
#include "editor/ui/CBasicInfoView.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <QImage>
#include <QPainter>

#include "editor/core/BasicInfoRules.h"
#include "editor/core/ViewTexts.h"
#include "tests/editor/core/EditorLanguageLibrary.h"
#include "tests/editor/ui/EditorUiFixture.h"

namespace {

class CBasicInfoViewTest : public EditorUiTest {
 protected:
  void SetUp() override {
    EditorUiTest::SetUp();
    // A logo with a light grey ground, which the form leaves transparent.
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&logo);
    painter.fillRect(10, 10, 100, 20, QColor(0, 0, 128));
    // Painting must be finished before the image is converted to a pixmap below, so that the
    // pixmap holds the whole drawing.
    painter.end();
    EditorViewContext context;
    context.setModified = [this](bool on) { modified = on; };
    context.showHelp = [this](DWORD id) { helpShown.push_back(id); };
    context.logo = QPixmap::fromImage(logo);
    BasicInfoLinks links;
    links.refreshColumns = [this] { ++columnRefreshes; };
    links.columnYearsChanged = [this] { ++columnResizes; };
    links.insuredsChanged = [this] { ++insuredRedraws; };
    window = MakeBasicInfoView(*data, context, links);
    // Set to true on purpose: a test can then see that OnInitialUpdate itself sets the flag back
    // to false. Starting from false would prove nothing.
    modified = true;
    View()->OnInitialUpdate();
    ShowActive(View());
  }
  CBasicInfoView* View() const { return static_cast<CBasicInfoView*>(window.get()); }
  QWidget* At(int id) const { return View()->Control(id); }
  // Replaces the text of a control as a user does, and leaves it with Tab.
  void TypeInto(int id, const QString& text) {
    // Selecting all makes the new text replace the old, and the closing Tab triggers the commit.
    // After a refusal the focus is back in this control, with the refused text still in it.
    QWidget* control = At(id);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(control, text);
    QTest::keyClick(control, Qt::Key_Tab);
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes.boxes) texts.push_back(box.text);
    return texts;
  }

  bool modified = false;
  int columnRefreshes = 0, columnResizes = 0, insuredRedraws = 0;
  std::vector<DWORD> helpShown;
};

TEST_F(CBasicInfoViewTest, TheAgeCutsTheColumnsYearsWithAMessageForEach) {
  // One row holds the case before the edit, the age typed, and the years and messages expected
  // after it.
  struct Case {
    int age, years, premiumYears;
    const char* typed;
    int yearsAfter, premiumYearsAfter;
    std::vector<std::string> messages;
  };
  // The projection ends at age 100, so the limit is 100 minus the age. Age 50 leaves 50 years and
  // cuts both 60s; age 45 leaves 55, which 55 years just meet, so nothing is said; age 60 leaves
  // 40, which cuts the 60 years but not the 30 premium years.
  const Case cases[] = {
      {40, 60, 60, "50", 50, 50, {ViewText(IDS_YEARS_CUT), ViewText(IDS_PREMIUM_YEARS_CUT)}},
      {40, 55, 50, "45", 55, 50, {}},
      {40, 30, 20, "70", 30, 20, {}},
      {40, 60, 30, "60", 40, 30, {ViewText(IDS_YEARS_CUT)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    data->m_nAge = static_cast<BYTE>(c.age);
    data->m_nYears = static_cast<BYTE>(c.years);
    data->m_nPremiumYears = static_cast<BYTE>(c.premiumYears);
    // The row's values were written straight into the case, so the form must load them before the
    // age is typed. The traces are cleared afterwards, so that they show the effect of the typing
    // alone.
    View()->OnUpdate();
    boxes.boxes.clear();
    columnRefreshes = columnResizes = 0;
    modified = false;
    TypeInto(IDC_AGE, c.typed);
    EXPECT_EQ(+data->m_nAge, std::stoi(c.typed));
    EXPECT_EQ(+data->m_nYears, c.yearsAfter);
    EXPECT_EQ(+data->m_nPremiumYears, c.premiumYearsAfter);
    EXPECT_EQ(BoxTexts(), c.messages);
    EXPECT_EQ(columnRefreshes, 1);  // the year spins take the new range in any case
    // A cut is reported once per edit, not once per message: the first row shows two messages but
    // resizes the columns one time.
    EXPECT_EQ(columnResizes, c.messages.empty() ? 0 : 1);
    EXPECT_TRUE(modified);
    EXPECT_EQ(MaximumYears(*data), 100 - std::stoi(c.typed));
  }
  // An age beyond 99 never reaches the case.
  boxes.boxes.clear();
  TypeInto(IDC_AGE, "100");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{ViewMessage(IDS_SPIN_RANGE, {0LL, 99LL})});
  // 60 is the age typed by the last row of the table, still in place after the refusal.
  EXPECT_EQ(+data->m_nAge, 60);
}

TEST_F(CBasicInfoViewTest, ATermProductTakesALevelDeathBenefitAndLocksItsCombo) {
  auto* product = static_cast<QComboBox*>(At(IDC_PRODUCT_TYPE));
  auto* deathBenefit = static_cast<QComboBox*>(At(IDC_DB_TYPE));
  deathBenefit->setFocus();
  QTest::keyClick(deathBenefit, Qt::Key_Down);
  // The death benefit is first moved away from 0, so that the reset forced by the term product can
  // be seen.
  EXPECT_EQ(+data->m_nDBType, 2);
  product->setFocus();
  for (int k = 0; k < 4; ++k) QTest::keyClick(product, Qt::Key_Down);
  EXPECT_EQ(+data->m_nProductType, 4);
  EXPECT_EQ(+data->m_nDBType, 0);
  EXPECT_EQ(deathBenefit->currentIndex(), 0);
  EXPECT_FALSE(deathBenefit->isEnabled());
  // Going back to product 0 unlocks the combo but does not bring back the earlier choice of 2; the
  // level benefit stays.
  for (int k = 0; k < 4; ++k) QTest::keyClick(product, Qt::Key_Up);
  EXPECT_EQ(+data->m_nProductType, 0);
  EXPECT_TRUE(deathBenefit->isEnabled());
  EXPECT_EQ(+data->m_nDBType, 0);
  EXPECT_TRUE(modified);
}

TEST_F(CBasicInfoViewTest, RatesAndAmountsKeepToTheirBounds) {
  TypeInto(IDC_TAX_RATE, "0.5");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, ViewMessage(IDS_PERCENT_RANGE, {1.0, 99.0}));
  // This 0.5 is the rate the case already had, 50 percent, and not the text typed: "0.5" means
  // half a percent and was refused.
  EXPECT_EQ(+data->m_dTaxRate, 0.5);
  // Both ends of the range are allowed, and the percent sign may be typed or left out.
  for (auto [typed, value] : {std::pair{"1", 0.01}, std::pair{"99%", 0.99}}) {
    TypeInto(IDC_TAX_RATE, typed);
    EXPECT_DOUBLE_EQ(+data->m_dTaxRate, value);
  }
  TypeInto(IDC_CASE_RATE, "30.001");
  EXPECT_EQ(boxes.boxes.back().text, ViewMessage(IDS_PERCENT_RANGE, {0.0, 30.0}));
  TypeInto(IDC_CASE_RATE, "30");
  EXPECT_DOUBLE_EQ(+data->m_dCaseRate, 0.30);
  TypeInto(IDC_CASE_AMOUNT, "100000000");
  EXPECT_EQ(boxes.boxes.back().text, ViewMessage(IDS_AMOUNT_RANGE, {0.00, 99999999.99}));
  TypeInto(IDC_CASE_AMOUNT, "99999999.99");
  EXPECT_EQ(+data->m_dCaseAmount, 99999999.99);
  // Blanks alone count as empty, so a required text cannot be filled with spaces.
  TypeInto(IDC_PRODUCT_NAME, "   ");
  EXPECT_EQ(boxes.boxes.back().text, ViewText(IDS_TEXT_REQUIRED));
  EXPECT_STREQ(data->m_strProductName.GetString(), "Generic Product");
}

TEST_F(CBasicInfoViewTest, TheFormatCodeAndThePathAreShownOnlyAndThePathStaysEmpty) {
  EXPECT_FALSE(At(IDC_FORMAT_CODE)->isEnabled());
  EXPECT_FALSE(At(IDC_LIBRARY_PATH)->isEnabled());
  EXPECT_EQ(static_cast<CSpinByteEdit*>(At(IDC_FORMAT_CODE))->text(), "1");
  data->m_strWithdrawalLibPath = "C:\\TAPWELL\\TAPWELL.DLL";
  // The update empties the path in the case data as well as in the control, so a path set by other
  // code does not outlast it.
  View()->OnUpdate();
  EXPECT_TRUE(static_cast<QLineEdit*>(At(IDC_LIBRARY_PATH))->text().isEmpty());
  EXPECT_TRUE(data->m_strWithdrawalLibPath.IsEmpty());
}

TEST_F(CBasicInfoViewTest, TheMainInsuredIsCarriedIntoASingleLifeTableOnly) {
  data->m_dFaceAmount = 100000;
  TypeInto(IDC_CLIENT_NAME, "Ms. Client");
  EXPECT_STREQ(data->m_Insureds[0].m_strName.GetString(), "Ms. Client");
  EXPECT_EQ(insuredRedraws, 1);
  TypeInto(IDC_FACE_AMOUNT, "250000");
  EXPECT_EQ(+data->m_Insureds[0].m_dFace, 250000.0);
  At(IDC_GENDER)->setFocus();
  QTest::keyClick(At(IDC_GENDER), Qt::Key_F);
  // No Tab is needed: the toggle stores on the key, and the insured's gender follows at once.
  EXPECT_EQ(+data->m_Insureds[0].m_nGender, 0);

  // The policy type is changed in the data without an update of the view, so the form has to look
  // at it when an edit is committed. For this joint case the client name is no longer copied to
  // the first insured, but the face amount goes to both.
  data->m_nPolicyType = 2;  // joint, second to die
  data->m_nInsuredCount = 2;
  TypeInto(IDC_CLIENT_NAME, "Mr. Other");
  EXPECT_STREQ(data->m_Insureds[0].m_strName.GetString(), "Ms. Client");
  TypeInto(IDC_FACE_AMOUNT, "300000");
  EXPECT_EQ(+data->m_Insureds[0].m_dFace, 300000.0);
  EXPECT_EQ(+data->m_Insureds[1].m_dFace, 300000.0);
}

TEST_F(CBasicInfoViewTest, TheViewFollowsTheDocumentAndKeepsItsFocusAndHelp) {
  EXPECT_FALSE(modified);  // the initial update ends unmodified
  data->m_nAge = 63;
  data->m_strClientName = "Loaded Client";
  View()->OnUpdate();
  EXPECT_EQ(static_cast<CSpinByteEdit*>(At(IDC_AGE))->text(), "63");
  EXPECT_EQ(static_cast<QLineEdit*>(At(IDC_CLIENT_NAME))->text(), "Loaded Client");

  At(IDC_AGENT_NAME)->setFocus();
  // RememberFocus records the control that has the focus at this moment, so it must be called
  // before the focus moves away; RestoreFocus then returns to that control.
  View()->RememberFocus();
  At(IDC_AGE)->setFocus();
  View()->RestoreFocus();
  EXPECT_TRUE(At(IDC_AGENT_NAME)->hasFocus());

  QTest::keyClick(At(IDC_AGENT_NAME), Qt::Key_F1);
  EXPECT_EQ(helpShown, std::vector<DWORD>{ControlHelpId(IDD_BASIC_INFO, IDC_AGENT_NAME)});
  EXPECT_EQ(View()->HelpIdAt(At(IDC_FACE_AMOUNT)->geometry().center()), 0x806503F4u);
  // A point that lies on no control gives the help id 0.
  EXPECT_EQ(View()->HelpIdAt(QPoint(1, 1)), 0u);
  Grab(View(), "basic-info");
}

TEST_F(CBasicInfoViewTest, InFrenchTheFormShowsFrenchLabelsChoicesAmountsAndMessages) {
  EditorLanguageLibrary french("SNWFrench");
  // The view takes its labels when it is built, so the one made by the first SetUp is dropped and
  // SetUp runs again with the French library already in place.
  window.reset();
  SetUp();
  const std::vector<std::string> labels = Labels(View());
  for (const char* label : {"Nom du produit", "Capital assuré", "Type de produit", "Prestation de décès",
                            "Taux d'imposition", "Exonérée", "Bibliothèque de retraits"})
    EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
  auto* product = static_cast<QComboBox*>(At(IDC_PRODUCT_TYPE));
  EXPECT_EQ(product->itemText(0).toStdString(), "Assurance vie universelle");
  EXPECT_EQ(static_cast<QComboBox*>(At(IDC_DB_TYPE))->itemText(0).toStdString(), "Uniforme");
  const std::string gender = static_cast<QAbstractSpinBox*>(At(IDC_GENDER))->text().toStdString();
  EXPECT_TRUE(gender == "Homme" || gender == "Femme") << gender;
  const QString exempt = static_cast<QAbstractSpinBox*>(At(IDC_EXEMPT))->text();
  EXPECT_TRUE(exempt == QString::fromUtf8("Exonérée") || exempt == QString::fromUtf8("Non exonérée"));
  // Both a decimal point and a decimal comma are accepted when typed, but the form shows amounts
  // in one way: blanks between the groups, a point, and the dollar sign at the end.
  TypeInto(IDC_FACE_AMOUNT, "1 234 567.50$");
  EXPECT_DOUBLE_EQ(+data->m_dFaceAmount, 1234567.5);
  EXPECT_EQ(static_cast<QLineEdit*>(At(IDC_FACE_AMOUNT))->text().toStdString(), "1 234 567.50$");
  TypeInto(IDC_FACE_AMOUNT, "250 000,75 $");  // as a French writer types it
  EXPECT_DOUBLE_EQ(+data->m_dFaceAmount, 250000.75);
  EXPECT_EQ(static_cast<QLineEdit*>(At(IDC_FACE_AMOUNT))->text().toStdString(), "250 000.75$");
  TypeInto(IDC_CASE_RATE, "12,5 %");
  EXPECT_DOUBLE_EQ(+data->m_dCaseRate, 0.125);
  TypeInto(IDC_TAX_RATE, "0.5");
  // The box texts are single-byte strings in which \xE0 is the letter à, whereas the label texts
  // above are UTF-8. The blank after the escape also ends it; digits following directly would be
  // read as part of the hex number.
  EXPECT_EQ(boxes.boxes.back().text, "Entrez un taux de 1.000 % \xE0 99.000 %.");
  // A valid rate is needed before going to another control, or leaving this one would raise a
  // further message and spoil the count of three at the end.
  TypeInto(IDC_TAX_RATE, "1");
  TypeInto(IDC_PRODUCT_NAME, "   ");
  EXPECT_EQ(boxes.boxes.back().text, "Ce champ ne peut pas rester vide.");
  TypeInto(IDC_PRODUCT_NAME, "Produit");
  TypeInto(IDC_CASE_AMOUNT, "100000000");
  EXPECT_EQ(boxes.boxes.back().text, "Entrez un montant de 0.00$ \xE0 99 999 999.99$.");
  EXPECT_EQ(boxes.boxes.size(), 3u);
  Grab(View(), "basic-info-french");
}

}  // namespace
