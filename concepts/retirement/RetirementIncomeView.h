// What the views of RP_TS, RP_RC and RP_SD share: the result columns and captions of the
// document's output definition, the checks of the withdrawal window, the side account's
// rates and mix, and the closing paragraphs of the printed text.
#pragma once
#include <string>

#include "concepts/framework/CConceptView.h"

class CL_VALUES;

class CRetirementIncomeView : public CConceptView {
 public:
  static constexpr int kNever = 999;
  // The sums of the shares are compared with this slack, as they are typed in percent.
  static constexpr double kShareSumLow = 0.999999;
  static constexpr double kShareSumHigh = 1.000001;

  using CConceptView::CConceptView;

  // Group g column k of the document's output definition; null when it has none.
  CL_VALUES* Column(int group, int column) const;
  // Caption n of the report layout; "" when there is none.
  const char* Caption(int n) const;

 protected:
  // TRUE when every listed column is there; otherwise says so and gives FALSE, before the
  // calculation changes anything.
  BOOL HasResultColumns(std::initializer_list<std::pair<int, int>> used) const;
  // The range checks the concepts share: 0 accepts, else the value is clamped and the
  // message shown, and 1 returned.
  static int CheckFirstYear(short* value, int premiumYears, int years);
  static int CheckLastYear(short* value, int firstYear, int years);
  static int CheckSpread(double* value);
  static int CheckShare(double* value);
  // Message 53 with the sum in percent when the shares do not add up to 100 %.
  static BOOL SharesAddUp(double sum);
  // The body paragraph (and a further one when named), the depletion lines (captions
  // account and policy with the years that are set) and the case's disclaimers.
  void PrintIncomeText(int accountCaption, int accountYear, int policyCaption, int policyYear,
                       const std::string& furtherParagraph = std::string());
  // The record's withdrawal years from the case's age: the policy years in which the
  // insured is 65 and 75, 0 past those ages.
  static short FirstYearFor(int age) { return static_cast<short>(age <= 64 ? 66 - age : 0); }
  static short LastYearFor(int age) { return static_cast<short>(age < 77 ? 76 - age : 0); }
};
