// The withdrawal library: one entry, by name and as ordinal 1.
#include "platform/OrdinalExports.h"
#include "withdrawal/WithdrawalEngine.h"

FINOVAR_ORDINAL_TABLE(FINOVAR_ORDINAL(1, WithdrawalCalculator));
