// The investment mix shared by PM_AM and WN_CI: a rate adjustment on the case's band rates
// and four weights (interest, dividend, realised and deferred capital gains) by which an
// outside investment's yearly return is taxed. The records carry it after the common
// fields; the views share its binding, its checks, its assumptions and its chart note.
#pragma once
#include <functional>

#include "forms/records/RecordFields.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CArchive;
class CConceptView;



struct InvestmentMix {
  double m_dRateAdjustment = 0.0;  // a fraction added to each year's band rate
  double m_dInterestWeight = 0.0;
  double m_dDividendWeight = 0.0;
  double m_dCapitalGainsWeight = 0.0;
  double m_dDeferredGainsWeight = 0.0;

  void Serialize(CArchive& ar);
  void DescribeFields(RecordFieldList& fields);
  // Binders 12 to 16, bNew passed on.
  void Bind(CConceptView& view, BOOL bNew);
  // The field checks of controls 1212 to 1216 (clamping, message 13); 0 accepts.
  static int ValidateField(UINT id, void* value);
  // The full check: the rate adjustment (message 13, focus 1212, the check goes on), then
  // the sum of the weights in the order they are added (message 53, focus 1213). The weights
  // are not tested one by one here.
  BOOL ValidateAll(const std::function<void(int)>& focus);
  // The base assumptions with the mix block (bit 4) added to sections.
  void PrintAssumptions(CConceptView& view, UINT sections) const;
  // The chart's note format with the rate adjustment in percent, appended to note.
  void AppendChartNote(CConceptView& view, int chart, CString& note) const;
  // The donation credit of an amount: 25.5 % of the first 200 dollars, the marginal rate t
  // above that.
  static double DonationCredit(double amount, double t);

  // Binders of the mix.
  static constexpr int kRateBinder = 12;
  static constexpr int kInterestBinder = 13;
};
