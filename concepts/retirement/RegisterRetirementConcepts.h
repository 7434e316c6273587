// Registers the records and views of the retirement concepts built so far.
#pragma once

inline constexpr int kConceptRP_ER = 32;
inline constexpr int kConceptRP_SR = 33;
inline constexpr int kConceptRP_TS = 8;
inline constexpr int kConceptRP_RC = 7;
inline constexpr int kConceptRP_SD = 27;

void RegisterRetirementConcepts();
