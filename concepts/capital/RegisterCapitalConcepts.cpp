#include "concepts/capital/RegisterCapitalConcepts.h"

void RegisterCapitalConcepts() {}
