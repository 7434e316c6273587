// The comparison of a ledger run with its stored output: the same members in the same
// order, the same texts, literals and array lengths; whole numbers (years, ids, message
// numbers, depletion years) exactly, and every other number within a relative tolerance
// of the larger of the two (at least 1, so amounts near zero compare to within the
// tolerance in dollars).
#pragma once
#include <string>
#include <vector>

#include "tools/ledger/core/Json.h"

constexpr double kLedgerTolerance = 1e-12;

// Appends one line per difference ("groups[0].columns[1].values[7]: 12.5 stored, 12.6 now");
// TRUE when there is none.
bool CompareLedgerOutputs(const JsonValue& stored, const JsonValue& now, double tolerance,
                          std::vector<std::string>& differences);
