// Registers the records and views of the planning concepts built so far: PM_IR and PM_RM.
#pragma once

void RegisterPlanningConcepts();
