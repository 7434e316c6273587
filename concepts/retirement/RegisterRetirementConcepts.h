// Registers the records and views of the retirement concepts built so far.
#pragma once

inline constexpr int kConceptRP_ER = 32;
inline constexpr int kConceptRP_SR = 33;
inline constexpr int kConceptRP_TS = 8;

void RegisterRetirementConcepts();
