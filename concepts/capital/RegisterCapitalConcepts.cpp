#include "concepts/capital/RegisterCapitalConcepts.h"

#include <memory>

#include "app/core/ConceptRecords.h"
#include "concepts/capital/CI_CAB_View.h"
#include "concepts/capital/CI_CD_View.h"
#include "concepts/capital/CI_SD_View.h"
#include "concepts/capital/CapitalRecords.h"
#include "concepts/capital/EP_II_View.h"
#include "concepts/framework/ConceptViews.h"

namespace {
template <typename View>
void RegisterCab() {
  ConceptRecordClass cab;
  cab.create = [] { return std::make_unique<CI_CAB_Record>(); };
  cab.validation = &CI_CAB_View::Validation;
  // Binders 12 to 21, in the record's order.
  cab.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<CI_CAB_Record&>(record);
    return {&r.m_dRateAdjustment, &r.m_dCorporateTaxRate,  &r.m_bSpdaFunding,       &r.m_nLumpSumMode,
            &r.m_dSpdaRate,       &r.m_mLumpSum,           &r.m_dInterestWeight,    &r.m_dDividendWeight,
            &r.m_dCapitalGainsWeight, &r.m_dDeferredGainsWeight};
  };
  RegisterConceptRecord(View::kConceptIndex, std::move(cab));
  RegisterConceptView(View::kConceptIndex, [] { return std::make_unique<View>(); });
}
}  // namespace

void RegisterCapitalConcepts() {
  ConceptRecordClass ciSd;
  ciSd.create = [] { return std::make_unique<CI_SD_Record>(); };
  ciSd.validation = &CConceptView::Validation;
  ciSd.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<CI_SD_Record&>(record);
    return {&r.m_nSplitBasis, &r.m_bReverse};
  };
  RegisterConceptRecord(CI_SD_View::kConceptIndex, std::move(ciSd));
  RegisterConceptView(CI_SD_View::kConceptIndex, [] { return std::make_unique<CI_SD_View>(); });

  ConceptRecordClass epIi;
  epIi.create = [] { return std::make_unique<EP_II_Record>(); };
  epIi.validation = &EP_II_View::Validation;
  // In form-layout order, binders 12 to 20.
  epIi.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<EP_II_Record&>(record);
    return {&r.m_bSpdaFunding,    &r.m_dRateAdjustment, &r.m_nLumpSumMode,        &r.m_dFundingRate,
            &r.m_mLumpSum,        &r.m_dInterestWeight, &r.m_dDividendWeight,     &r.m_dCapitalGainsWeight,
            &r.m_dDeferredGainsWeight};
  };
  RegisterConceptRecord(EP_II_View::kConceptIndex, std::move(epIi));
  RegisterConceptView(EP_II_View::kConceptIndex, [] { return std::make_unique<EP_II_View>(); });

  ConceptRecordClass cd;
  cd.create = [] { return std::make_unique<CI_CD_Record>(); };
  cd.validation = &CConceptView::Validation;
  RegisterConceptRecord(CI_CD_View::kConceptIndex, std::move(cd));
  RegisterConceptView(CI_CD_View::kConceptIndex, [] { return std::make_unique<CI_CD_View>(); });

  ConceptRecordClass nc;
  nc.create = [] { return std::make_unique<CI_NC_Record>(); };
  nc.validation = &CConceptView::Validation;
  RegisterConceptRecord(CI_NC_View::kConceptIndex, std::move(nc));
  RegisterConceptView(CI_NC_View::kConceptIndex, [] { return std::make_unique<CI_NC_View>(); });

  RegisterCab<CI_BO_View>();
  RegisterCab<CI_CR_View>();
  RegisterCab<CI_ES_View>();
  RegisterCab<CI_KP_View>();
}
