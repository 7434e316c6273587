// Registers the records and views of the retirement concepts built so far.
#pragma once

void RegisterRetirementConcepts();
