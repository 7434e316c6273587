// The RP_IG and RP_ST concept windows offscreen, in English and in French, on the installed
// stores and the language libraries: New shows the concept's own fields below the common
// ones with the years of ages 65 and 75, a value typed out of range is refused, a case with
// its own withdrawals closes the withdrawal fields, and the form is left in test-artifacts
// for a person to look at.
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
#include "concepts/retirement/IncomeStreamView.h"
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

// Runs two checks over four parameter sets, two concepts by two languages. OnFileNew builds the
// form from the fixture's case data, and the tests then compare the view's binders, the controls
// found by id and the concept record behind them. Changes to the case therefore have to come
// before OnFileNew. Message boxes are collected by the fixture in boxes, where a refusal can be
// read.
const char* Name(int index) { return index == kConceptRP_IG ? "Retirement Income - Withdrawals or Loans" : "Retirement Income - Split Strategy"; }

using retirement_window_test::RetirementForm;
using Form = RetirementForm;

class IncomeStreamWindowTest : public retirement_window_test::RetirementWindowFixture {
 protected:
  IncomeStreamWindowTest() : RetirementWindowFixture({kConceptRP_IG, "RP_IG"}, {kConceptRP_ST, "RP_ST"}, Name) {}
};

TEST_P(IncomeStreamWindowTest, TheFormShowsItsOwnFieldsAndRefusesAnAmountOutOfRange) {
  manager->OnFileNew();
  ASSERT_NE(Window(), nullptr);
  // The cast fails unless the concept was registered with the view class this test is about.
  auto* view = dynamic_cast<CIncomeStreamView*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  const bool ig = GetParam().index == kConceptRP_IG;
  // RP_IG has one field more than RP_ST.
  const int own = ig ? 10 : 9;
  for (int i = CIncomeStreamView::kFirstOwnBinder; i < CIncomeStreamView::kFirstOwnBinder + own; ++i) {
    ASSERT_NE(view->GetBinder(i), nullptr) << i;
    EXPECT_NE(view->GetBinder(i)->GetControl()->GetSafeHwnd(), nullptr) << i;
  }
  // The slot after the last own binder must be empty, so a field added to the view without raising
  // the count above fails here.
  EXPECT_EQ(view->GetBinder(CIncomeStreamView::kFirstOwnBinder + own), nullptr);
  // A reference to the live record, so the check after the typing sees what the form has stored by
  // then.
  const auto& record = static_cast<const CIncomeStreamRecord&>(*Window()->FormView()->GetConceptRecord());
  // Aged 45: the years in which the insured is 65 and 75.
  EXPECT_EQ(record.m_nFirstYear, 21);
  EXPECT_EQ(record.m_nLastYear, 31);
  EXPECT_EQ(Label(1312), GetParam().withdrawalLabel);
  // The four shares are fractions of one whole, and a new record has to start with them complete.
  EXPECT_DOUBLE_EQ(record.m_dInterestShare + record.m_dDividendShare + record.m_dRealisedShare + record.m_dDeferredShare, 1.0);

  auto* amount = dynamic_cast<QAbstractSpinBox*>(Item(1212));
  ASSERT_NE(amount, nullptr);
  amount->setFocus();
  // The typed digits must replace the amount on show, not join it; Return then ends the entry and
  // brings on the range check.
  amount->selectAll();
  QTest::keyClicks(amount, "2000000");
  QTest::keyClick(amount, Qt::Key_Return);
  QApplication::processEvents();
  // Exactly one box: the same refusal must not be shown again when later events are handled.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, GetParam().refusal);
  EXPECT_LE(record.m_mWithdrawal.GetValue(), 999999.0) << "the refused amount never reaches the record";
  // After the refusal the form must hold a valid amount again, or it could not be left.
  EXPECT_TRUE(view->ValidateAll(TRUE));

  QApplication::processEvents();
  const QImage shot = WidgetFromHandle(Window()->FormWindow())->grab().toImage();
  const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts";
  QDir().mkpath(dir);
  EXPECT_TRUE(shot.save(dir + "/" + GetParam().picture));
}

TEST_P(IncomeStreamWindowTest, ACaseWithItsOwnWithdrawalsClosesTheWithdrawalFields) {
  // The bit is added to the mask, so the case's other columns stay as the fixture set them.
  caseData->m_dwColumnMask |= CBridgeCaseData::kWithdrawal;
  // Years 22 and 30 differ from the usual 21 and 31, so the record can only have them from the
  // case.
  caseData->m_nFirstWithdrawalYear = 22;
  caseData->m_nLastWithdrawalYear = 30;
  manager->OnFileNew();
  ASSERT_NE(Window(), nullptr);
  const auto& record = static_cast<const CIncomeStreamRecord&>(*Window()->FormView()->GetConceptRecord());
  EXPECT_EQ(record.m_nFirstYear, 22);
  EXPECT_EQ(record.m_nLastYear, 30);
  for (int id = 1212; id <= 1215; ++id) EXPECT_FALSE(Item(id)->isEnabled()) << id;
  // The next field stays open, which shows that only the withdrawal fields are closed and not the
  // whole form.
  EXPECT_TRUE(Item(1216)->isEnabled());
}

// The accented letters are single Latin-1 bytes, \xE8 for è and \xF4 for ô. A hex escape runs on
// until a character that is no hex digit, here the s and the t after them.
INSTANTIATE_TEST_SUITE_P(
    Forms, IncomeStreamWindowTest,
    ::testing::Values(Form{kConceptRP_IG, false, "English", "After-tax withdrawal", "The amount must lie between $1 and $999,999.", "form-rp-ig.png"},
                      Form{kConceptRP_IG, true, "French", "Retrait apr\xE8s imp\xF4t", "Le montant doit se situer entre 1 $ et 999 999 $.", "form-rp-ig-fr.png"},
                      Form{kConceptRP_ST, false, "English", "After-tax withdrawal", "The amount must lie between $1 and $999,999.", "form-rp-st.png"},
                      Form{kConceptRP_ST, true, "French", "Retrait apr\xE8s imp\xF4t", "Le montant doit se situer entre 1 $ et 999 999 $.", "form-rp-st-fr.png"}));

}  // namespace
