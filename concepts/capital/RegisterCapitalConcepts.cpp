#include "concepts/capital/RegisterCapitalConcepts.h"

#include <memory>

#include "app/core/ConceptRecords.h"
#include "concepts/capital/CI_IA_View.h"
#include "concepts/capital/CI_LC_View.h"
#include "concepts/capital/CorporateTaxRecords.h"
#include "concepts/framework/ConceptViews.h"

void RegisterCapitalConcepts() {
  ConceptRecordClass ciIa;
  ciIa.create = [] { return std::make_unique<CI_IA_Record>(); };
  ciIa.validation = &CI_IA_View::Validation;
  ciIa.ownFields = [](CConceptRecord& record) -> std::vector<UI_VALUEREF> {
    auto& r = static_cast<CI_IA_Record&>(record);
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
