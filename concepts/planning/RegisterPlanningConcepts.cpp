/*
 * Registers the planning concepts, giving each index a record class and a view factory. A record
 * class bundles three things: how to create the record, which function checks its fields, and how
 * to list the fields the concept adds. The record and the view are registered separately and are
 * tied together only by kConceptIndex, so both calls must use the same view's constant. The field
 * lists hold addresses inside the record passed in, so they are usable only while that record
 * lives.
 */
#include "concepts/planning/RegisterPlanningConcepts.h"

#include <memory>

#include "app/core/ConceptRecords.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/planning/AssetPlanView.h"
#include "concepts/planning/AssetRecords.h"
#include "concepts/planning/InvestmentMixRecords.h"
#include "concepts/planning/MI_IR_View.h"
#include "concepts/planning/MI_SD_View.h"
#include "concepts/planning/PM_AM_View.h"
#include "concepts/planning/PM_IR_View.h"
#include "concepts/planning/PM_RM_View.h"
#include "concepts/planning/RrifRecords.h"
#include "concepts/planning/TP_CG_View.h"
#include "concepts/planning/WN_CI_View.h"
#include "concepts/planning/WN_SD_View.h"

void RegisterPlanningConcepts() {
  ConceptRecordClass pmIr;
  pmIr.create = [] { return std::make_unique<PM_IR_Record>(); };
  pmIr.validation = &PM_IR_View::Validation;
  // The cast is unchecked, so this must be given a record made by the create function registered
  // with it; another record type would be undefined behaviour. The return type is spelled out
  // because a lambda cannot deduce one from a braced list.
  pmIr.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<PM_IR_Record&>(record);
    return {&r.m_mPremium, &r.m_mStartingBalance, &r.m_dGrowthRate, &r.m_bMinimumWithdrawals, &r.m_nYears,
            &r.m_nInsured};
  };
  // The local is moved from and must not be used afterwards, which is why each concept fills its
  // own variable.
  RegisterConceptRecord(PM_IR_View::kConceptIndex, std::move(pmIr));
  // Each call of the factory makes a new view and passes its ownership to the caller.
  RegisterConceptView(PM_IR_View::kConceptIndex, [] { return std::make_unique<PM_IR_View>(); });

  ConceptRecordClass pmRm;
  pmRm.create = [] { return std::make_unique<PM_RM_Record>(); };
  pmRm.validation = &PM_RM_View::Validation;
  // In form-layout order: binders 12 to 16, then the four shares (17 to 20), then the final
  // tax rate (21).
  pmRm.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<PM_RM_Record&>(record);
    // Position decides which binder a field belongs to: the first entry is binder 12 and the
    // tenth, the final tax rate, is 12 + 9 = 21. These are the numbers PM_RM_View binds by, so
    // inserting a field in the middle shifts those after it.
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

  // The estate asset plans: their eight own fields in form-layout order (binders 12 to 19).
  auto planFields = [](AssetPlanFields& f) -> std::vector<UI_VALUEREF> {
    return {&f.m_mExemption,    &f.m_bPrintCostTable, &f.m_dLoanRate, &f.m_dExtraCostRate,
            &f.m_nSolutionAge,  &f.m_bPrintAssetTables, &f.m_nLoanYears, &f.m_dPremiumRate};
  };
  ConceptRecordClass tpAp;
  tpAp.create = [] { return std::make_unique<TP_AP_Record>(); };
  tpAp.validation = &TP_AP_View::Validation;
  // planFields is captured by value because the registered function outlives this one; a reference
  // to the local would dangle once registration returns.
  tpAp.ownFields = [planFields](CConceptRecord& record) { return planFields(static_cast<TP_AP_Record&>(record)); };
  RegisterConceptRecord(TP_AP_View::kConceptIndex, std::move(tpAp));
  RegisterConceptView(TP_AP_View::kConceptIndex, [] { return std::make_unique<TP_AP_View>(); });

  ConceptRecordClass wnPe;
  wnPe.create = [] { return std::make_unique<WN_PE_Record>(); };
  wnPe.validation = &WN_PE_View::Validation;
  // Differs from the previous concept just in the record type, which must match the one its create
  // function makes.
  wnPe.ownFields = [planFields](CConceptRecord& record) { return planFields(static_cast<WN_PE_Record&>(record)); };
  RegisterConceptRecord(WN_PE_View::kConceptIndex, std::move(wnPe));
  RegisterConceptView(WN_PE_View::kConceptIndex, [] { return std::make_unique<WN_PE_View>(); });

  ConceptRecordClass pmAm;
  pmAm.create = [] { return std::make_unique<PM_AM_Record>(); };
  pmAm.validation = &PM_AM_View::Validation;
  pmAm.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    // The fields sit in the mix held inside the record, so their addresses share the record's
    // lifetime.
    InvestmentMix& m = static_cast<PM_AM_Record&>(record).m_mix;
    return {&m.m_dRateAdjustment, &m.m_dInterestWeight, &m.m_dDividendWeight, &m.m_dCapitalGainsWeight,
            &m.m_dDeferredGainsWeight};
  };
  RegisterConceptRecord(PM_AM_View::kConceptIndex, std::move(pmAm));
  RegisterConceptView(PM_AM_View::kConceptIndex, [] { return std::make_unique<PM_AM_View>(); });

  ConceptRecordClass wnCi;
  wnCi.create = [] { return std::make_unique<WN_CI_Record>(); };
  wnCi.validation = &WN_CI_View::Validation;
  wnCi.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<WN_CI_Record&>(record);
    InvestmentMix& m = r.m_mix;
    // The five mix fields come first, in the order PM_AM uses, and the concept's own two follow.
    return {&m.m_dRateAdjustment,     &m.m_dInterestWeight,      &m.m_dDividendWeight, &m.m_dCapitalGainsWeight,
            &m.m_dDeferredGainsWeight, &r.m_nOptionAge,          &r.m_dDiscountRate};
  };
  RegisterConceptRecord(WN_CI_View::kConceptIndex, std::move(wnCi));
  RegisterConceptView(WN_CI_View::kConceptIndex, [] { return std::make_unique<WN_CI_View>(); });

  ConceptRecordClass miIr;
  miIr.create = [] { return std::make_unique<MI_IR_Record>(); };
  // Uses the base view's check function, as the two split concepts below do, so no check specific
  // to this view is registered.
  miIr.validation = &CConceptView::Validation;
  miIr.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    return {&static_cast<MI_IR_Record&>(record).m_bSolvedRate};
  };
  RegisterConceptRecord(MI_IR_View::kConceptIndex, std::move(miIr));
  RegisterConceptView(MI_IR_View::kConceptIndex, [] { return std::make_unique<MI_IR_View>(); });

  ConceptRecordClass wnSd;
  wnSd.create = [] { return std::make_unique<WN_SD_Record>(); };
  wnSd.validation = &CConceptView::Validation;
  // In binder order, 12 to 18; the radio choices have no binders.
  wnSd.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<WN_SD_Record&>(record);
    // Seven fields for seven binders: the first is 12 and the transfer year is 12 + 6 = 18. A
    // radio choice added here would push later fields onto the wrong binders.
    return {&r.m_nAmountToAge,    &r.m_strSplitBasis, &r.m_strSplitBasis2, &r.m_mSplitAmount,
            &r.m_strEmployerName, &r.m_nTransferAge,  &r.m_nTransferYear};
  };
  RegisterConceptRecord(WN_SD_View::kConceptIndex, std::move(wnSd));
  RegisterConceptView(WN_SD_View::kConceptIndex, [] { return std::make_unique<WN_SD_View>(); });

  ConceptRecordClass miSd;
  miSd.create = [] { return std::make_unique<MI_SD_Record>(); };
  miSd.validation = &CConceptView::Validation;
  miSd.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<MI_SD_Record&>(record);
    // Only these two fields are listed as the concept's own; a field added to the record is not
    // part of the list until it is named here.
    return {&r.m_nSplitBasis, &r.m_bReverse};
  };
  RegisterConceptRecord(MI_SD_View::kConceptIndex, std::move(miSd));
  RegisterConceptView(MI_SD_View::kConceptIndex, [] { return std::make_unique<MI_SD_View>(); });
}
