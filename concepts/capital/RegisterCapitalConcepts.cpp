/*
 * Registers, for each capital concept, how to create its record and its view, which function
 * checks an entry and which fields are the concept's own. Each block fills a ConceptRecordClass,
 * moves it into RegisterConceptRecord and registers the view factory under the same kConceptIndex,
 * which is what pairs the two. Factories and field lists are handed over as functions and not
 * called here. The field lists are positional, so their order matters as much as their content.
 */
#include "concepts/capital/RegisterCapitalConcepts.h"

#include <memory>

#include "app/core/ConceptRecords.h"
#include "concepts/capital/AnnuityViews.h"
#include "concepts/capital/CI_CAB_View.h"
#include "concepts/capital/CI_CD_View.h"
#include "concepts/capital/CI_IA_View.h"
#include "concepts/capital/CI_LC_View.h"
#include "concepts/capital/CI_SD_View.h"
#include "concepts/capital/CapitalRecords.h"
#include "concepts/capital/CorporateTaxRecords.h"
#include "concepts/capital/EP_II_View.h"
#include "concepts/capital/InvestmentMixViews.h"
#include "concepts/framework/ConceptViews.h"

namespace {
// One registration for the concepts that share CI_CAB_Record. They differ in View alone, which
// supplies the concept index and the view class; entries are checked by CI_CAB_View::Validation
// for all of them.
template <typename View>
void RegisterCab() {
  ConceptRecordClass cab;
  cab.create = [] { return std::make_unique<CI_CAB_Record>(); };
  cab.validation = &CI_CAB_View::Validation;
  // Binders 12 to 21, in the record's order.
  cab.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    // The cast is unchecked, so the list may only be asked for a record of the class that create
    // above makes.
    auto& r = static_cast<CI_CAB_Record&>(record);
    return {&r.m_dRateAdjustment, &r.m_dCorporateTaxRate,  &r.m_bSpdaFunding,       &r.m_nLumpSumMode,
            &r.m_dSpdaRate,       &r.m_mLumpSum,           &r.m_dInterestWeight,    &r.m_dDividendWeight,
            &r.m_dCapitalGainsWeight, &r.m_dDeferredGainsWeight};
  };
  // After the move cab is spent; a further registration needs a freshly filled object.
  RegisterConceptRecord(View::kConceptIndex, std::move(cab));
  RegisterConceptView(View::kConceptIndex, [] { return std::make_unique<View>(); });
}

// Serves both mix concepts, since their records inherit the same five fields. The order is that of
// binders 12 to 16 in InvestmentMixView::BindControls, so a field added to the mix has to take the
// same place in both lists.
std::vector<UI_VALUEREF> MixFields(CConceptRecord& record) {
  auto& r = static_cast<InvestmentMixRecord&>(record);
  return {&r.m_dRateAdjustment, &r.m_dInterestWeight, &r.m_dDividendWeight, &r.m_dCapitalGainsWeight,
          &r.m_dDeferredGainsWeight};
}
}  // namespace

void RegisterCapitalConcepts() {
  ConceptRecordClass ciSd;
  ciSd.create = [] { return std::make_unique<CI_SD_Record>(); };
  // The two split fields get the framework's common entry check and no further one.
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
    // The pointers lead into the record passed in, so the returned list is good only while that
    // record lives.
    return {&r.m_bSpdaFunding,    &r.m_dRateAdjustment, &r.m_nLumpSumMode,        &r.m_dFundingRate,
            &r.m_mLumpSum,        &r.m_dInterestWeight, &r.m_dDividendWeight,     &r.m_dCapitalGainsWeight,
            &r.m_dDeferredGainsWeight};
  };
  RegisterConceptRecord(EP_II_View::kConceptIndex, std::move(epIi));
  RegisterConceptView(EP_II_View::kConceptIndex, [] { return std::make_unique<EP_II_View>(); });

  ConceptRecordClass cd;
  cd.create = [] { return std::make_unique<CI_CD_Record>(); };
  // ownFields is left unset here and in the next block, so neither registration names fields
  // beyond the common ones.
  cd.validation = &CConceptView::Validation;
  RegisterConceptRecord(CI_CD_View::kConceptIndex, std::move(cd));
  RegisterConceptView(CI_CD_View::kConceptIndex, [] { return std::make_unique<CI_CD_View>(); });

  ConceptRecordClass nc;
  nc.create = [] { return std::make_unique<CI_NC_Record>(); };
  nc.validation = &CConceptView::Validation;
  RegisterConceptRecord(CI_NC_View::kConceptIndex, std::move(nc));
  RegisterConceptView(CI_NC_View::kConceptIndex, [] { return std::make_unique<CI_NC_View>(); });

  // Four concept indexes are registered over one record class, so a change to the field list in
  // RegisterCab reaches all four.
  RegisterCab<CI_BO_View>();
  RegisterCab<CI_CR_View>();
  RegisterCab<CI_ES_View>();
  RegisterCab<CI_KP_View>();

  ConceptRecordClass cgCi;
  cgCi.create = [] { return std::make_unique<CG_CI_Record>(); };
  // This is the static function inherited from InvestmentMixView; it finds the actual view at run
  // time, which lets both mix concepts use it.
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
    // The insurance premium stands before the comparison rate, so this is not the CG_CA list with
    // an entry added at the end: positions after the taxable part differ between the two.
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
    // The same five leading entries as for CG_CA, without its description. The lists stay separate
    // because each casts to its own record class.
    return {&r.m_bMonthly, &r.m_mCapital, &r.m_mAnnuityPayment, &r.m_mTaxablePart, &r.m_dComparisonRate};
  };
  RegisterConceptRecord(CG_IA_View::kConceptIndex, std::move(cgIa));
  RegisterConceptView(CG_IA_View::kConceptIndex, [] { return std::make_unique<CG_IA_View>(); });

  ConceptRecordClass ciIa;
  ciIa.create = [] { return std::make_unique<CI_IA_Record>(); };
  ciIa.validation = &CI_IA_View::Validation;
  ciIa.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<CI_IA_Record&>(record);
    // Ten entries that end in three weights: no deferred-gains weight is listed, so the tail
    // differs from that of MixFields.
    return {&r.m_dAnnuityRate,    &r.m_mYearlyPayment,    &r.m_dCorporateTaxRate, &r.m_dCapitalRate,
            &r.m_bCalculateTable, &r.m_dValuationRate,    &r.m_mInsurancePremium, &r.m_dInterestWeight,
            &r.m_dDividendWeight, &r.m_dCapitalGainsWeight};
  };
  RegisterConceptRecord(CI_IA_View::kConceptIndex, std::move(ciIa));
  RegisterConceptView(CI_IA_View::kConceptIndex, [] { return std::make_unique<CI_IA_View>(); });

  ConceptRecordClass ciLc;
  ciLc.create = [] { return std::make_unique<CI_LC_Record>(); };
  ciLc.validation = &CI_LC_View::Validation;
  ciLc.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<CI_LC_Record&>(record);
    return {&r.m_mYearlyAmount, &r.m_dInterestRate, &r.m_dCorporateTaxRate};
  };
  RegisterConceptRecord(CI_LC_View::kConceptIndex, std::move(ciLc));
  RegisterConceptView(CI_LC_View::kConceptIndex, [] { return std::make_unique<CI_LC_View>(); });
}
