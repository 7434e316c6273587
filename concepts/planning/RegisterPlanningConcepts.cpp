#include "concepts/planning/RegisterPlanningConcepts.h"

void RegisterPlanningConcepts() {}
