#include "concepts/retirement/RegisterRetirementConcepts.h"

void RegisterRetirementConcepts() {}
