// The RP_ER and RP_SR concept windows offscreen, in English and in French, on the installed
// stores and the language libraries: New shows the concept's own fields below the common
// ones with their proposed values, a value typed out of range is refused and shown at its
// bound, and the form is left in test-artifacts for a person to look at.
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
#include "app/core/CChartData.h"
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
#include "concepts/retirement/RetirementFundingView.h"
#include "forms/binders/WidgeLibrary.h"
#include "forms/stores/AppDirectories.h"
#include "platform/DosPath.h"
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

// Every index other than kConceptRP_ER gets the shareholder name, so this serves only the two
// concepts of this suite.
const char* Name(int index) { return index == kConceptRP_ER ? "Retirement Funding - Employee" : "Retirement Funding - Shareholder"; }

using retirement_window_test::RetirementForm;
using Form = RetirementForm;

class RetirementFundingWindowTest : public retirement_window_test::RetirementWindowFixture {
 protected:
  RetirementFundingWindowTest() : RetirementWindowFixture({kConceptRP_ER, "RP_ER"}, {kConceptRP_SR, "RP_SR"}, Name) {}
};

// Starts from a new document with proposed values, then types one amount past its upper bound and
// checks the message box, the record and the form in turn.
TEST_P(RetirementFundingWindowTest, TheFormShowsItsOwnFieldsAndRefusesAnAmountOutOfRange) {
  manager->OnFileNew();
  ASSERT_NE(Window(), nullptr);
  auto* view = dynamic_cast<CRetirementFundingView*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  // The loop counts from one enumerator to the other, so the ids between kWithdrawal and
  // kHorizonAge must stay contiguous and each must have a binder with a live control.
  for (int i = CRetirementFundingView::kWithdrawal; i <= CRetirementFundingView::kHorizonAge; ++i) {
    ASSERT_NE(view->GetBinder(i), nullptr) << i;
    EXPECT_NE(view->GetBinder(i)->GetControl()->GetSafeHwnd(), nullptr) << i;
  }
  // This is a reference, not a copy: the check on m_mWithdrawal after the typing reads the same
  // record again. The static_cast is not verified at run time, so it relies on the view cast above
  // having succeeded.
  const auto& record = static_cast<const CRetirementFundingRecord&>(*Window()->FormView()->GetConceptRecord());
  // The installed table's horizon lies past the twenty premium years; the years follow.
  EXPECT_GT(record.m_nHorizonAge, 45 + 20);
  // Twenty premium years put the first year of income at 20 + 1 = 21.
  EXPECT_EQ(record.m_nFirstYear, 21);
  EXPECT_EQ(Label(1312), GetParam().withdrawalLabel);
  EXPECT_EQ(dynamic_cast<QComboBox*>(Item(1223))->count(), 3);
  EXPECT_DOUBLE_EQ(record.m_dLoanSpread, 0.02);
  // The four shares split one whole. EXPECT_DOUBLE_EQ allows for the rounding of the sum, which an
  // exact comparison would not.
  EXPECT_DOUBLE_EQ(record.m_dInterestShare + record.m_dDividendShare + record.m_dRealisedShare + record.m_dDeferredShare, 1.0);

  auto* amount = dynamic_cast<QAbstractSpinBox*>(Item(1212));
  ASSERT_NE(amount, nullptr);
  amount->setFocus();
  // With the proposed amount selected, the keys replace it; otherwise the digits would be inserted
  // into the existing text.
  amount->selectAll();
  QTest::keyClicks(amount, "2000000");
  // Return ends the edit in the spin box, which is what brings up the refusal: 2,000,000 is above
  // 999,999.
  QTest::keyClick(amount, Qt::Key_Return);
  QApplication::processEvents();
  // Exactly one box is expected, so a second message for the same entry fails too. It is an ASSERT
  // because the next line indexes the list.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, GetParam().refusal);
  EXPECT_LE(record.m_mWithdrawal.GetValue(), 999999.0) << "the refused amount never reaches the record";
  // After the refusal the form must hold acceptable values again, so validating all of it
  // succeeds.
  EXPECT_TRUE(view->ValidateAll(TRUE));

  QApplication::processEvents();
  const QImage shot = WidgetFromHandle(Window()->FormWindow())->grab().toImage();
  const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts";
  // QImage::save does not create folders, so the path is made first; mkpath also succeeds when it
  // already exists.
  QDir().mkpath(dir);
  EXPECT_TRUE(shot.save(dir + "/" + GetParam().picture));
}

// Opens a saved case instead of a new one, then activates the first two chart tabs and checks both
// the data behind them and that no message box appeared on the way.
TEST_P(RetirementFundingWindowTest, TheChartTabsDrawTheIncomeAndTheBalances) {
  // The build's data folder is an installation: the withdrawal engine and the NCPI table.
  ScopedAppDirectories directories;
  AppDirectories::SetProgram(MapHostToDos(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data").c_str());
  // The sample document, with its own case.
  const bool er = GetParam().index == kConceptRP_ER;
  const std::string sample = std::string(std::getenv("FINOVAR_BUILD_DIR")) + (er ? "/data/SAMPLE.RER" : "/data/SAMPLE.RSR");
  ASSERT_TRUE(manager->GetTemplate(0)->OpenDocumentFile(sample.c_str())) << sample;
  CChildFrame* w = Window();
  ASSERT_NE(w, nullptr);
  ASSERT_GE(w->ChartCount(), 2);
  w->resize(1000, 760);
  const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts";
  QDir().mkpath(dir);
  // Takes the first live document, so the sample just opened has to be at the front of that list.
  CConceptDoc* doc = CConceptDoc::LiveDocuments().front();
  for (int chart = 0; chart < 2; ++chart) {
    // The lambda runs only when the assertion fails; it then joins the texts of the recorded
    // message boxes, which tell why the tab would not open.
    ASSERT_TRUE(w->ActivateTab(w->ChartTab(chart))) << [&] {
      std::string all;
      for (const auto& b : boxes.boxes) all += b.text + "\n";
      return all;
    }();
    QApplication::processEvents();
    // The data is read after the tab is activated and events have run. The chart number indexes
    // both the tabs and m_pChartData.
    const CChartData* data = doc->m_pChartData[chart];
    ASSERT_NE(data, nullptr) << chart;
    ASSERT_GE(data->m_nSeriesCount, 2) << chart;
    // The income (chart 0) and the balances (chart 1) are there to see in some year.
    double largest = 0.0;
    // The search starts at 0.0, so series that are all zero or negative leave it there and fail
    // the check below.
    for (int s = 0; s < data->m_nSeriesCount; ++s)
      for (double v : data->m_series[s].values) largest = std::max(largest, v);
    EXPECT_GT(largest, 0.0) << chart;
    // Turns form-rp-er.png into chart0-rp-er.png and chart1-rp-er.png, so the form's own picture
    // is not overwritten.
    const QString name = QString(GetParam().picture).replace("form-", QString("chart%1-").arg(chart));
    EXPECT_TRUE(w->grab().toImage().save(dir + "/" + name));
  }
  // front() is evaluated only on failure, when the list has at least one box.
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
}

// Each concept runs once per language. The accented letters are single-byte escapes, not UTF-8,
// and the labels are compared byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Forms, RetirementFundingWindowTest,
    ::testing::Values(Form{kConceptRP_ER, false, "English", "After-tax income", "The amount must lie between $1 and $999,999.", "form-rp-er.png"},
                      Form{kConceptRP_ER, true, "French", "Revenu apr\xE8s imp\xF4t", "Le montant doit se situer entre 1 $ et 999 999 $.", "form-rp-er-fr.png"},
                      Form{kConceptRP_SR, false, "English", "After-tax income", "The amount must lie between $1 and $999,999.", "form-rp-sr.png"},
                      Form{kConceptRP_SR, true, "French", "Revenu apr\xE8s imp\xF4t", "Le montant doit se situer entre 1 $ et 999 999 $.", "form-rp-sr-fr.png"}));

}  // namespace
