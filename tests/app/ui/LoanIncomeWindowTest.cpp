// The RP_CR and RP_IR concept windows offscreen, in English and in French, on the installed
// stores and the language libraries: New shows the concept's own fields below the common
// ones with the years of ages 65 and 75, the amount-given choice opens the amount or the
// ratio, a value typed out of range is refused, and the form is left in test-artifacts for a
// person to look at.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocManager.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptRecords.h"
#include "app/core/IConceptDocHost.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CMainFrame.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/retirement/RegisterRetirementConcepts.h"
#include "concepts/retirement/LoanIncomeView.h"
#include "forms/binders/WidgeLibrary.h"
#include "forms/stores/AppDirectories.h"
#include "platform/DynamicLibrary.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"
#include "platform/win/Resources.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/app/ui/RetirementWindowFixture.h"
#include "tests/support/ConceptFormStandIns.h"

namespace {

// Takes two concepts in two languages through one long scenario: a new form, its defaults, the
// switch from ratio to amount, then a refused entry. The order matters, because the amount field
// is closed until the choice is changed and can take no typing before that. The test also writes
// to the live record, so that record, choice and open field agree when the whole form is validated
// at the end.
const char* Name(int index) { return index == kConceptRP_CR ? "Retirement Income - Corporate Collateral Loans" : "Retirement Income - Personal Collateral Loans"; }

using retirement_window_test::RetirementForm;
using Form = RetirementForm;

class LoanIncomeWindowTest : public retirement_window_test::RetirementWindowFixture {
 protected:
  LoanIncomeWindowTest() : RetirementWindowFixture({kConceptRP_CR, "RP_CR"}, {kConceptRP_IR, "RP_IR"}, Name) {}
};

TEST_P(LoanIncomeWindowTest, TheFormShowsItsOwnFieldsAndTheChoiceOpensTheAmountOrTheRatio) {
  manager->OnFileNew();
  ASSERT_NE(Window(), nullptr);
  // Fails when the concept was registered with another view class; the record's static_cast below
  // has no check of its own.
  auto* view = dynamic_cast<CLoanIncomeView*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  const bool cr = GetParam().index == kConceptRP_CR;
  // The binder numbers run without a gap from the ratio on, both ends included. RP_CR goes on to
  // the corporate tax, while RP_IR stops at the amount.
  for (int i = CLoanIncomeView::kRatioBinder; i <= (cr ? CLoanIncomeView::kCorporateTaxBinder : CLoanIncomeView::kAmountBinder); ++i) {
    ASSERT_NE(view->GetBinder(i), nullptr) << i;
    EXPECT_NE(view->GetBinder(i)->GetControl()->GetSafeHwnd(), nullptr) << i;
  }
  // Not const, unlike a record that is only read: the amount-given choice is written through it
  // further down.
  auto& record = static_cast<CLoanIncomeRecord&>(*Window()->FormView()->GetConceptRecord());
  // Counted from age 45 as year 1: 65 - 45 + 1 = 21, and 75 gives 31.
  EXPECT_EQ(record.m_nFirstYear, 21);
  EXPECT_EQ(record.m_nLastYear, 31);
  EXPECT_EQ(Label(1312), GetParam().withdrawalLabel);
  // A new record finds its amount: the ratio is open, the amount closed.
  EXPECT_EQ(record.m_bAmountGiven, 0);
  EXPECT_TRUE(Item(1212)->isEnabled());
  EXPECT_FALSE(Item(1223)->isEnabled());
  BYTE given = 1;
  // The new choice is passed by address, and 0 means accepted. Validating it is also what swaps
  // the open field, as the next two checks show.
  EXPECT_EQ(view->ValidateField(1222, &given), 0);
  EXPECT_FALSE(Item(1212)->isEnabled());
  EXPECT_TRUE(Item(1223)->isEnabled());
  // The record and the choice's control are brought to the value just validated; otherwise the
  // form could still be judged as one that finds its amount.
  record.m_bAmountGiven = 1;
  view->GetBinder(CLoanIncomeView::kAmountGivenBinder)->Refresh();

  auto* amount = dynamic_cast<QAbstractSpinBox*>(Item(1223));
  ASSERT_NE(amount, nullptr);
  // A disabled control cannot take the focus, so this works only after the choice has opened the
  // amount.
  amount->setFocus();
  amount->selectAll();
  QTest::keyClicks(amount, "2000000");
  QTest::keyClick(amount, Qt::Key_Return);
  QApplication::processEvents();
  // One refusal gives one box, even after the pending events have run.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, GetParam().refusal);
  // The exact amount is left open; what counts is that 2000000 was not stored.
  EXPECT_LE(record.m_mYearlyAmount.GetValue(), 999999.0) << "the refused amount never reaches the record";
  // The refused entry must not leave the form invalid.
  EXPECT_TRUE(view->ValidateAll(TRUE));

  QApplication::processEvents();
  const QImage shot = WidgetFromHandle(Window()->FormWindow())->grab().toImage();
  const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts";
  QDir().mkpath(dir);
  // Unlike the form's content, the picture is not compared; only a failure to write it counts.
  EXPECT_TRUE(shot.save(dir + "/" + GetParam().picture));
}

// Each row pairs a concept and a language with the texts expected on screen. \xEA is ê as a single
// Latin-1 byte, and the t after it ends the escape.
INSTANTIATE_TEST_SUITE_P(
    Forms, LoanIncomeWindowTest,
    ::testing::Values(Form{kConceptRP_CR, false, "English", "Maximum loan ratio", "The amount must lie between $1 and $999,999.", "form-rp-cr.png"},
                      Form{kConceptRP_CR, true, "French", "Ratio de pr\xEAt maximum", "Le montant doit se situer entre 1 $ et 999 999 $.", "form-rp-cr-fr.png"},
                      Form{kConceptRP_IR, false, "English", "Maximum loan ratio", "The amount must lie between $1 and $999,999.", "form-rp-ir.png"},
                      Form{kConceptRP_IR, true, "French", "Ratio de pr\xEAt maximum", "Le montant doit se situer entre 1 $ et 999 999 $.", "form-rp-ir-fr.png"}));

}  // namespace
