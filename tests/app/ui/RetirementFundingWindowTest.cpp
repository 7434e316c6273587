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
#include "tests/support/ConceptFormStandIns.h"

namespace {

using concept_form_test::Shell;

using concept_form_test::Host;

struct Language : ILanguageQuestions {
  explicit Language(bool f) : french(f) {}
  bool IsFrenchOutput() const override { return french; }
  bool IsFrenchUI() const override { return french; }
  bool french;
};

const char* Name(int index) { return index == kConceptRP_ER ? "Retirement Funding - Employee" : "Retirement Funding - Shareholder"; }

struct Form {
  int index;
  bool french;
  const char* library;
  const char* withdrawalLabel;
  const char* refusal;
  const char* picture;
};

class RetirementFundingWindowTest : public ::testing::TestWithParam<Form> {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "retirement_window_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  void SetUp() override {
    ASSERT_TRUE(InitialiseWidgeLibrary());
    RegisterStandardWindowClasses();
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    library = LoadLibraryA(GetParam().library);
    ASSERT_NE(library, nullptr);
    resourceHandle.emplace(library);
    RegisterRetirementConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strWithdrawalLibPath = "";
    caseData->m_strClientName = "Daniel Sample";
    caseData->m_strProductName = "Flexible Universal Life";
    caseData->m_nGender = 1;
    caseData->m_nAge = 45;
    caseData->m_dFaceAmount = 250000.0;
    caseData->m_dTaxRate = 0.45;
    caseData->m_nYears = 55;
    caseData->m_nPremiumYears = 20;
    caseData->m_Insureds[0].m_nAge = 45;
    caseData->m_Insureds[0].m_nGender = 1;
    bridge.emplace(caseData.get());

    frame = std::make_unique<CMainFrame>();
    frame->resize(900, 760);
    frame->show();
    SetConceptDocHost(&host);
    CConceptDocTemplate::SetFrameFactory([this](CConceptDoc& doc, CConceptDocTemplate& tmpl) -> IDocFrame* {
      return CChildFrame::Create(doc, tmpl, frame->MdiArea());
    });
    manager = std::make_unique<CConceptDocManager>(&shell);
    const bool er = GetParam().index == kConceptRP_ER;
    row.emplace(CONCEPT_ENTRY{GetParam().index, er ? "RP_ER_View" : "RP_SR_View", 0, er ? "IDI_RP_ER" : "IDI_RP_SR",
                              er ? "IDD_RP_ER" : "IDD_RP_SR", nullptr});
    manager->AddDocTemplate(std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame",
                                                                  row->m_lpszValidationClass, GetParam().index,
                                                                  &*row, Name));
  }
  void TearDown() override {
    manager->CloseAllDocuments();
    QApplication::processEvents();
    manager.reset();
    CConceptDocTemplate::SetFrameFactory(nullptr);
    SetConceptDocHost(nullptr);
    frame.reset();
    bridge.reset();
    for (int index : {kConceptRP_ER, kConceptRP_SR}) {
      UnregisterConceptView(index);
      UnregisterConceptRecord(index);
    }
    resourceHandle.reset();
    if (library != nullptr) FreeLibrary(library);
    installation.reset();
  }

  CChildFrame* Window() const {
    CChildFrame* shown = nullptr;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList())
      if (w->isVisible()) shown = dynamic_cast<CChildFrame*>(w);
    return shown;
  }
  QWidget* Item(int id) const { return WidgetFromHandle(GetDlgItem(Window()->FormWindow(), id)); }
  std::string Label(int id) const { return GetWindowTextString(GetDlgItem(Window()->FormWindow(), id)); }

  Language language{GetParam().french};
  ScopedLanguageQuestions languageQuestions{&language};
  MessageBoxRecorder boxes;
  IConceptViewHost viewHost;
  NcpiProgramDirectory ncpi;
  std::unique_ptr<BinderInstallation> installation;
  HINSTANCE library = nullptr;
  std::optional<ScopedResourceHandle> resourceHandle;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CMainFrame> frame;
  std::optional<CONCEPT_ENTRY> row;
  Host host;
  Shell shell;
  std::unique_ptr<CConceptDocManager> manager;
};

TEST_P(RetirementFundingWindowTest, TheFormShowsItsOwnFieldsAndRefusesAnAmountOutOfRange) {
  manager->OnFileNew();
  ASSERT_NE(Window(), nullptr);
  auto* view = dynamic_cast<CRetirementFundingView*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  for (int i = CRetirementFundingView::kWithdrawal; i <= CRetirementFundingView::kHorizonAge; ++i) {
    ASSERT_NE(view->GetBinder(i), nullptr) << i;
    EXPECT_NE(view->GetBinder(i)->GetControl()->GetSafeHwnd(), nullptr) << i;
  }
  const auto& record = static_cast<const CRetirementFundingRecord&>(*Window()->FormView()->GetConceptRecord());
  // The installed table's horizon lies past the twenty premium years; the years follow.
  EXPECT_GT(record.m_nHorizonAge, 45 + 20);
  EXPECT_EQ(record.m_nFirstYear, 21);
  EXPECT_EQ(Label(1312), GetParam().withdrawalLabel);
  EXPECT_EQ(dynamic_cast<QComboBox*>(Item(1223))->count(), 3);
  EXPECT_DOUBLE_EQ(record.m_dLoanSpread, 0.02);
  EXPECT_DOUBLE_EQ(record.m_dInterestShare + record.m_dDividendShare + record.m_dRealisedShare + record.m_dDeferredShare, 1.0);

  auto* amount = dynamic_cast<QAbstractSpinBox*>(Item(1212));
  ASSERT_NE(amount, nullptr);
  amount->setFocus();
  amount->selectAll();
  QTest::keyClicks(amount, "2000000");
  QTest::keyClick(amount, Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, GetParam().refusal);
  EXPECT_LE(record.m_mWithdrawal.GetValue(), 999999.0) << "the refused amount never reaches the record";
  EXPECT_TRUE(view->ValidateAll(TRUE));

  QApplication::processEvents();
  const QImage shot = WidgetFromHandle(Window()->FormWindow())->grab().toImage();
  const QString dir = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts";
  QDir().mkpath(dir);
  EXPECT_TRUE(shot.save(dir + "/" + GetParam().picture));
}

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
  CConceptDoc* doc = CConceptDoc::LiveDocuments().front();
  for (int chart = 0; chart < 2; ++chart) {
    ASSERT_TRUE(w->ActivateTab(w->ChartTab(chart))) << [&] {
      std::string all;
      for (const auto& b : boxes.boxes) all += b.text + "\n";
      return all;
    }();
    QApplication::processEvents();
    const CChartData* data = doc->m_pChartData[chart];
    ASSERT_NE(data, nullptr) << chart;
    ASSERT_GE(data->m_nSeriesCount, 2) << chart;
    // The income (chart 0) and the balances (chart 1) are there to see in some year.
    double largest = 0.0;
    for (int s = 0; s < data->m_nSeriesCount; ++s)
      for (double v : data->m_series[s].values) largest = std::max(largest, v);
    EXPECT_GT(largest, 0.0) << chart;
    const QString name = QString(GetParam().picture).replace("form-", QString("chart%1-").arg(chart));
    EXPECT_TRUE(w->grab().toImage().save(dir + "/" + name));
  }
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RetirementFundingWindowTest,
    ::testing::Values(Form{kConceptRP_ER, false, "English", "After-tax income", "The amount must lie between $1 and $999,999.", "form-rp-er.png"},
                      Form{kConceptRP_ER, true, "French", "Revenu apr\xE8s imp\xF4t", "Le montant doit se situer entre 1 $ et 999 999 $.", "form-rp-er-fr.png"},
                      Form{kConceptRP_SR, false, "English", "After-tax income", "The amount must lie between $1 and $999,999.", "form-rp-sr.png"},
                      Form{kConceptRP_SR, true, "French", "Revenu apr\xE8s imp\xF4t", "Le montant doit se situer entre 1 $ et 999 999 $.", "form-rp-sr-fr.png"}));

}  // namespace
