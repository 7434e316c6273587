// Registers the records and views of the capital concepts built so far.
#pragma once

void RegisterCapitalConcepts();
