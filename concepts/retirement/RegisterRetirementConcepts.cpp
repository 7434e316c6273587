#include "concepts/retirement/RegisterRetirementConcepts.h"

#include <memory>

#include "app/core/ConceptRecords.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/retirement/IncomeStreamRecord.h"
#include "concepts/retirement/IncomeStreamView.h"
#include "concepts/retirement/LoanIncomeRecord.h"
#include "concepts/retirement/LoanIncomeView.h"
#include "concepts/retirement/RP_TS_View.h"
#include "concepts/retirement/RetirementFundingRecord.h"
#include "concepts/retirement/RetirementFundingView.h"
#include "concepts/retirement/RetirementPoolView.h"

namespace {

std::vector<UI_VALUEREF> FundingFields(CConceptRecord& record) {
  auto& r = static_cast<CRetirementFundingRecord&>(record);
  return {&r.m_mWithdrawal,    &r.m_dIndexRate,     &r.m_nFirstYear,     &r.m_nLastYear,     &r.m_dSpread,
          &r.m_dLoanSpread,    &r.m_dInterestShare, &r.m_dDividendShare, &r.m_dRealisedShare, &r.m_dDeferredShare,
          &r.m_bSolveMaximum,  &r.m_nLoanToValue,   &r.m_nHorizonAge};
}

template <class Record, class View>
void RegisterFundingConcept(int conceptIndex) {
  ConceptRecordClass c;
  c.create = [] { return std::make_unique<Record>(); };
  c.validation = &View::Validation;
  c.ownFields = FundingFields;
  RegisterConceptRecord(conceptIndex, std::move(c));
  RegisterConceptView(conceptIndex, [] { return std::make_unique<View>(); });
}

// RP_TS: the searched level withdrawal beside the taxable side account.
void RegisterTaxShelteredConcept() {
  ConceptRecordClass c;
  c.create = [] { return std::make_unique<RP_TS_Record>(); };
  c.validation = &RP_TS_View::Validation;
  c.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<RP_TS_Record&>(record);
    return {&r.m_dIndexRate,     &r.m_nFirstYear,     &r.m_nLastYear,     &r.m_dSpread,
            &r.m_dInterestShare, &r.m_dDividendShare, &r.m_dRealisedShare};
  };
  RegisterConceptRecord(kConceptRP_TS, std::move(c));
  RegisterConceptView(kConceptRP_TS, [] { return std::make_unique<RP_TS_View>(); });
}

// RP_RC and RP_SD: the pool on the cost base or on a share of the premium.
std::vector<UI_VALUEREF> PoolFields(CConceptRecord& record) {
  auto& r = static_cast<CRetirementPoolRecord&>(record);
  std::vector<UI_VALUEREF> fields = {&r.m_mWithdrawal,    &r.m_nFirstYear,     &r.m_nLastYear,
                                     &r.m_dSpread,        &r.m_dInterestShare, &r.m_dDividendShare,
                                     &r.m_dRealisedShare, &r.m_dDeferredShare};
  if (auto* sd = dynamic_cast<RP_SD_Record*>(&r)) {
    fields.push_back(&sd->m_bEmployeeSide);
    fields.push_back(&sd->m_nSplitBasis);
    fields.push_back(&sd->m_dGrossUpRate);
  }
  return fields;
}

template <class Record, class View>
void RegisterPoolConcept(int conceptIndex) {
  ConceptRecordClass c;
  c.create = [] { return std::make_unique<Record>(); };
  c.validation = &View::Validation;
  c.ownFields = PoolFields;
  RegisterConceptRecord(conceptIndex, std::move(c));
  RegisterConceptView(conceptIndex, [] { return std::make_unique<View>(); });
}

std::vector<UI_VALUEREF> IncomeStreamFields(CConceptRecord& record) {
  auto& r = static_cast<CIncomeStreamRecord&>(record);
  std::vector<UI_VALUEREF> fields = {&r.m_mWithdrawal, &r.m_dIndexRate, &r.m_nFirstYear, &r.m_nLastYear, &r.m_dSpread};
  if (r.HasInsuranceField()) fields.push_back(&r.m_bInsurance);
  for (double* share : {&r.m_dInterestShare, &r.m_dDividendShare, &r.m_dRealisedShare, &r.m_dDeferredShare})
    fields.push_back(share);
  return fields;
}

template <class Record, class View>
void RegisterIncomeStreamConcept(int conceptIndex) {
  ConceptRecordClass c;
  c.create = [] { return std::make_unique<Record>(); };
  c.validation = &View::Validation;
  c.ownFields = IncomeStreamFields;
  RegisterConceptRecord(conceptIndex, std::move(c));
  RegisterConceptView(conceptIndex, [] { return std::make_unique<View>(); });
}

// The own fields in control order, 1212 to 1223 (and 1224 in RP_CR).
std::vector<UI_VALUEREF> LoanIncomeFields(CConceptRecord& record) {
  auto& r = static_cast<CLoanIncomeRecord&>(record);
  std::vector<UI_VALUEREF> fields = {&r.m_dMaxLoanRatio,  &r.m_dIndexRate,     &r.m_nFirstYear,     &r.m_nLastYear,
                                     &r.m_dLoanSpread,    &r.m_dAccountSpread, &r.m_dInterestShare, &r.m_dDividendShare,
                                     &r.m_dRealisedShare, &r.m_dDeferredShare, &r.m_bAmountGiven,   &r.m_mYearlyAmount};
  if (r.IsCorporate()) fields.push_back(&r.m_dCorporateTaxRate);
  return fields;
}

template <class Record, class View>
void RegisterLoanIncomeConcept(int conceptIndex) {
  ConceptRecordClass c;
  c.create = [] { return std::make_unique<Record>(); };
  c.validation = &View::Validation;
  c.ownFields = LoanIncomeFields;
  RegisterConceptRecord(conceptIndex, std::move(c));
  RegisterConceptView(conceptIndex, [] { return std::make_unique<View>(); });
}

}  // namespace

void RegisterRetirementConcepts() {
  RegisterFundingConcept<RP_ER_Record, RP_ER_View>(kConceptRP_ER);
  RegisterFundingConcept<RP_SR_Record, RP_SR_View>(kConceptRP_SR);
  RegisterTaxShelteredConcept();
  RegisterPoolConcept<RP_RC_Record, RP_RC_View>(kConceptRP_RC);
  RegisterPoolConcept<RP_SD_Record, RP_SD_View>(kConceptRP_SD);
  RegisterIncomeStreamConcept<RP_IG_Record, RP_IG_View>(kConceptRP_IG);
  RegisterIncomeStreamConcept<RP_ST_Record, RP_ST_View>(kConceptRP_ST);
  RegisterLoanIncomeConcept<RP_CR_Record, RP_CR_View>(kConceptRP_CR);
  RegisterLoanIncomeConcept<RP_IR_Record, RP_IR_View>(kConceptRP_IR);
}
