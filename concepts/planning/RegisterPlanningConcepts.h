// Registers the records and views of the planning concepts built so far.
#pragma once

void RegisterPlanningConcepts();
