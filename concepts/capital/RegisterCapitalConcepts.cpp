#include "concepts/capital/RegisterCapitalConcepts.h"

#include <memory>

#include "app/core/ConceptRecords.h"
#include "concepts/capital/AnnuityViews.h"
#include "concepts/capital/InvestmentMixViews.h"
#include "concepts/framework/ConceptViews.h"

namespace {
std::vector<UI_VALUEREF> MixFields(CConceptRecord& record) {
  auto& r = static_cast<InvestmentMixRecord&>(record);
  return {&r.m_dRateAdjustment, &r.m_dInterestWeight, &r.m_dDividendWeight, &r.m_dCapitalGainsWeight,
          &r.m_dDeferredGainsWeight};
}
}  // namespace

void RegisterCapitalConcepts() {
  ConceptRecordClass cgCi;
  cgCi.create = [] { return std::make_unique<CG_CI_Record>(); };
  cgCi.validation = &CG_CI_View::Validation;
  cgCi.ownFields = &MixFields;
  RegisterConceptRecord(CG_CI_View::kConceptIndex, std::move(cgCi));
  RegisterConceptView(CG_CI_View::kConceptIndex, [] { return std::make_unique<CG_CI_View>(); });

  ConceptRecordClass epIs;
  epIs.create = [] { return std::make_unique<EP_IS_Record>(); };
  epIs.validation = &EP_IS_View::Validation;
  epIs.ownFields = &MixFields;
  RegisterConceptRecord(EP_IS_View::kConceptIndex, std::move(epIs));
  RegisterConceptView(EP_IS_View::kConceptIndex, [] { return std::make_unique<EP_IS_View>(); });

  ConceptRecordClass cgCa;
  cgCa.create = [] { return std::make_unique<CG_CA_Record>(); };
  cgCa.validation = &CG_CA_View::Validation;
  cgCa.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<CG_CA_Record&>(record);
    return {&r.m_bMonthly, &r.m_mCapital, &r.m_mAnnuityPayment, &r.m_mTaxablePart, &r.m_dComparisonRate,
            &r.m_strDescription};
  };
  RegisterConceptRecord(CG_CA_View::kConceptIndex, std::move(cgCa));
  RegisterConceptView(CG_CA_View::kConceptIndex, [] { return std::make_unique<CG_CA_View>(); });

  ConceptRecordClass epIa;
  epIa.create = [] { return std::make_unique<EP_IA_Record>(); };
  epIa.validation = &EP_IA_View::Validation;
  epIa.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<EP_IA_Record&>(record);
    return {&r.m_bMonthly,         &r.m_mCapital, &r.m_mAnnuityPayment, &r.m_mTaxablePart, &r.m_mInsurancePremium,
            &r.m_dComparisonRate};
  };
  RegisterConceptRecord(EP_IA_View::kConceptIndex, std::move(epIa));
  RegisterConceptView(EP_IA_View::kConceptIndex, [] { return std::make_unique<EP_IA_View>(); });

  ConceptRecordClass cgIa;
  cgIa.create = [] { return std::make_unique<CG_IA_Record>(); };
  cgIa.validation = &CG_IA_View::Validation;
  cgIa.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<CG_IA_Record&>(record);
    return {&r.m_bMonthly, &r.m_mCapital, &r.m_mAnnuityPayment, &r.m_mTaxablePart, &r.m_dComparisonRate};
  };
  RegisterConceptRecord(CG_IA_View::kConceptIndex, std::move(cgIa));
  RegisterConceptView(CG_IA_View::kConceptIndex, [] { return std::make_unique<CG_IA_View>(); });
}
