// Registers the records and views of the retirement concepts built so far.
#pragma once

inline constexpr int kConceptRP_ER = 32;
inline constexpr int kConceptRP_SR = 33;
inline constexpr int kConceptRP_TS = 8;
inline constexpr int kConceptRP_RC = 7;
inline constexpr int kConceptRP_SD = 27;
// Income from the policy beside a side account; RP_ST's code is RP_IS.
inline constexpr int kConceptRP_IG = 4;
inline constexpr int kConceptRP_ST = 6;
// A retirement income borrowed against the policy: corporate and personal.
inline constexpr int kConceptRP_CR = 26;
inline constexpr int kConceptRP_IR = 5;

void RegisterRetirementConcepts();
