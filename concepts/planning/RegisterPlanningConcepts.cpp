#include "concepts/planning/RegisterPlanningConcepts.h"

#include <memory>

#include "app/core/ConceptRecords.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/planning/AssetRecords.h"
#include "concepts/planning/MI_SD_View.h"
#include "concepts/planning/PM_IR_View.h"
#include "concepts/planning/PM_RM_View.h"
#include "concepts/planning/RrifRecords.h"
#include "concepts/planning/TP_CG_View.h"

void RegisterPlanningConcepts() {
  ConceptRecordClass pmIr;
  pmIr.create = [] { return std::make_unique<PM_IR_Record>(); };
  pmIr.validation = &PM_IR_View::Validation;
  pmIr.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<PM_IR_Record&>(record);
    return {&r.m_mPremium, &r.m_mStartingBalance, &r.m_dGrowthRate, &r.m_bMinimumWithdrawals, &r.m_nYears,
            &r.m_nInsured};
  };
  RegisterConceptRecord(PM_IR_View::kConceptIndex, std::move(pmIr));
  RegisterConceptView(PM_IR_View::kConceptIndex, [] { return std::make_unique<PM_IR_View>(); });

  ConceptRecordClass pmRm;
  pmRm.create = [] { return std::make_unique<PM_RM_Record>(); };
  pmRm.validation = &PM_RM_View::Validation;
  // In form-layout order: binders 12 to 16, then the four shares (17 to 20), then the final
  // tax rate (21).
  pmRm.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<PM_RM_Record&>(record);
    return {&r.m_dSpread,        &r.m_mRrifBalance,   &r.m_dGrowthRate,         &r.m_bPremiumFunded,
            &r.m_nInsured,       &r.m_dInterestShare, &r.m_dDividendShare,      &r.m_dRealisedGainsShare,
            &r.m_dDeferredGainsShare, &r.m_dFinalTaxRate};
  };
  RegisterConceptRecord(PM_RM_View::kConceptIndex, std::move(pmRm));
  RegisterConceptView(PM_RM_View::kConceptIndex, [] { return std::make_unique<PM_RM_View>(); });

  ConceptRecordClass tpCg;
  tpCg.create = [] { return std::make_unique<TP_CG_Record>(); };
  tpCg.validation = &TP_CG_View::Validation;
  tpCg.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    return {&static_cast<TP_CG_Record&>(record).m_mExemption};
  };
  RegisterConceptRecord(TP_CG_View::kConceptIndex, std::move(tpCg));
  RegisterConceptView(TP_CG_View::kConceptIndex, [] { return std::make_unique<TP_CG_View>(); });

  ConceptRecordClass miSd;
  miSd.create = [] { return std::make_unique<MI_SD_Record>(); };
  miSd.validation = &CConceptView::Validation;
  miSd.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<MI_SD_Record&>(record);
    return {&r.m_nSplitBasis, &r.m_bReverse};
  };
  RegisterConceptRecord(MI_SD_View::kConceptIndex, std::move(miSd));
  RegisterConceptView(MI_SD_View::kConceptIndex, [] { return std::make_unique<MI_SD_View>(); });
}
