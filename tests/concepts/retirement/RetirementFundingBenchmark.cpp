// RP_ER's Calculate with the maximum solved, on a 100-year case, against one load, call
// and free of the withdrawal engine on the same case (what every Calculate pays at least).
// Each is timed over many runs in the same process; the medians and their ratio are
// printed. The installed stores and tables come from the build's data folder.
//
//   retirement_benchmark [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptRecords.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/framework/WithdrawalCall.h"
#include "concepts/retirement/RegisterRetirementConcepts.h"
#include "concepts/retirement/RetirementFundingView.h"
#include "forms/stores/AppDirectories.h"
#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/DosPath.h"
#include "platform/DynamicLibrary.h"
#include "platform/MessageBox.h"

namespace {

// The index is ignored because the only template built here is the one for kConceptRP_ER.
const char* Name(int) { return "Retirement Funding - Employee"; }

// Needs at least one run, since the middle element of an empty list would be read otherwise; main
// raises the count to 1. With an even count it takes the upper of the two middle times: 500 runs
// give element 250, the 251st smallest.
double MedianMicroseconds(int runs, const std::function<void()>& body) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    // A steady clock is not moved by changes of the system time, so a duration cannot come out
    // negative.
    const auto start = std::chrono::steady_clock::now();
    body();
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// A 100-year case of a child of 0: twenty premium years of 5000 at 5 %.
void MakeCase(CInternalBridgeInfo& c) {
  c.m_strWithdrawalLibPath = "";
  c.m_nGender = 1;
  c.m_nAge = 0;
  c.m_dFaceAmount = 250000.0;
  c.m_dTaxRate = 0.45;
  c.m_nYears = 100;
  c.m_nPremiumYears = 20;
  c.m_nBandCount = 1;
  c.m_Bands[0] = {0.05, 0};
  c.m_dwColumnMask = CBridgeCaseData::kRequiredColumns;
  // Premium goes in and the 300 cost comes out before the interest: year 1 ends at (0 + 5000 -
  // 300) * 1.05 = 4935, year 2 at (4935 + 4700) * 1.05 = 10116.75.
  double fund = 0.0;
  for (int y = 0; y < 100; ++y) {
    const double premium = y < 20 ? 5000.0 : 0.0;
    fund = (fund + premium - 300.0) * 1.05;
    c.SetScheduleValue(0, y, premium);
    c.SetScheduleValue(1, y, fund);
    c.SetScheduleValue(2, y, fund);
    c.SetScheduleValue(3, y, 250000.0 + fund);
    c.SetScheduleValue(4, y, 300.0);
    c.SetScheduleValue(5, y, 20000.0);
    c.SetScheduleValue(6, y, 300.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number reads as 0 through atoi and so becomes one run.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
  const std::string bin = GetProgramDirectory();
  // Both directories point at the data folder until the case has been constructed; the program
  // directory moves to the engine's folder only afterwards.
  AppDirectories::SetData(MapHostToDos(bin + "/../data").c_str());
  AppDirectories::SetProgram(MapHostToDos(bin + "/../data").c_str());
  CLayoutFile layouts("FINOVAR.WCR");
  CStringTableFile texts("FINOVAR.WCT");
  if (!layouts.IsOpen() || !texts.IsOpen()) {
    std::fprintf(stderr, "retirement_benchmark: the stores of %s/../data cannot be opened\n", bin.c_str());
    return 1;
  }
  ScopedInstalledStores stores(&texts, &layouts);
  // Message boxes are collected instead of shown, so a rejected case can be reported on stderr
  // below.
  MessageBoxRecorder boxes;
  auto caseData = std::make_unique<CInternalBridgeInfo>();  // reads NCPI from the data folder
  MakeCase(*caseData);
  ScopedBridgeInfo bridge(caseData.get());
  AppDirectories::SetProgram(MapHostToDos(bin).c_str());  // the engine beside the benchmark
  RegisterRetirementConcepts();

  // The template keeps a pointer to this row and the document one to the template, so both are
  // declared before the document and outlive it.
  CONCEPT_ENTRY row{kConceptRP_ER, "RP_ER_View", 0, "IDI_RP_ER", "IDD_RP_ER", nullptr};
  CConceptDocTemplate tmpl(150, "CConceptDoc", "CChildFrame", "RP_ER_View", kConceptRP_ER, &row, Name);
  auto doc = std::make_unique<CConceptDoc>();
  doc->SetDocTemplate(&tmpl);
  if (!doc->OnNewDocument()) return 1;
  std::unique_ptr<CConceptView> made = CreateConceptView(*doc, 127);
  // A borrowed pointer: the view, and the record reference taken from it, are used only until made
  // is reset.
  auto* view = dynamic_cast<CRetirementFundingView*>(made.get());
  view->OnInitialUpdate();
  CRetirementFundingRecord& r = *view->GetFundingRecord();
  r.m_mWithdrawal.SetValue(20000.0);
  r.m_bSolveMaximum = 1;
  // The four shares have to sum to 1 to pass ValidateAll: 0.4 + 3 * 0.2.
  r.m_dInterestShare = 0.4;
  r.m_dDividendShare = r.m_dRealisedShare = r.m_dDeferredShare = 0.2;
  // A recorded box counts as a failure too, so that the timed runs do not include a message path.
  if (!view->ValidateAll(TRUE) || !view->Calculate() || !boxes.boxes.empty()) {
    std::fprintf(stderr, "retirement_benchmark: the case does not calculate%s%s\n", boxes.boxes.empty() ? "" : ": ",
                 boxes.boxes.empty() ? "" : boxes.boxes.front().text.c_str());
    return 1;
  }

  // One slot for each of the 100 years; allocated once so that the timed engine runs reuse them.
  std::vector<double> a(100), b(100), c(100), d(100);
  // Builds fresh call records every time, so no run starts from the output of the one before.
  auto engineOnce = [&] {
    WithdrawalCallRecords records = MakeWithdrawalCallRecords(*caseData, r, r.m_mWithdrawal.GetValue(), r.m_nFirstYear,
                                                              r.m_nLastYear, r.m_dIndexRate, 0,
                                                              {a.data(), b.data(), c.data(), d.data()});
    WithdrawalDepletion depletion;
    CallWithdrawalEngine(*caseData, records.input, records.output, depletion);
  };
  auto calculate = [&] { view->Calculate(); };
  // Warm both once, then interleave the measurements so that neither gains from the order.
  engineOnce();
  calculate();
  const double engine = MedianMicroseconds(runs, engineOnce);
  const double calculation = MedianMicroseconds(runs, calculate);
  const double engineAgain = MedianMicroseconds(runs, engineOnce);
  // Taking the lower of the two engine medians keeps one slow stretch from flattering the ratio.
  const double engineMedian = std::min(engine, engineAgain);
  std::printf("RP_ER Calculate with the solve, 100 years: median %.1f us over %d runs\n", calculation, runs);
  std::printf("engine load, call and free:               median %.1f us\n", engineMedian);
  std::printf("ratio: %.2f (target below 2)\n", calculation / engineMedian);
  std::printf("years %d, first %d, last %d, horizon %d, solved advance %.2f\n", caseData->m_nYears, r.m_nFirstYear,
              r.m_nLastYear, r.m_nHorizonAge, view->m_dSolvedWithdrawal);
  // The view goes first because it was created on the document.
  made.reset();
  doc.reset();
  return 0;
}
