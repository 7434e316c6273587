// The one place that registers every concept the program has: the program, the command-line
// ledger runner and the tests that want the real concepts all call it.
#pragma once

void RegisterConcepts();
