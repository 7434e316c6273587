/*
 * Fans one call out to the registration functions of the three concept families: retirement,
 * capital, planning.
 */
#include "concepts/RegisterConcepts.h"

#include "concepts/capital/RegisterCapitalConcepts.h"
#include "concepts/planning/RegisterPlanningConcepts.h"
#include "concepts/retirement/RegisterRetirementConcepts.h"

void RegisterConcepts() {
  RegisterRetirementConcepts();
  RegisterCapitalConcepts();
  RegisterPlanningConcepts();
}
