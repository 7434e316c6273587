#include "concepts/capital/RegisterCapitalConcepts.h"

#include <memory>

#include "app/core/ConceptRecords.h"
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
}
