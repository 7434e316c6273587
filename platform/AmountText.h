// Amounts as the system shows them: thousands grouped ("," in English, a space in French),
// negatives in parentheses, the dollar sign before (English) or after (French). The money
// class and the outside control library both format through here, so a form and a report
// never show one amount two ways.
#pragma once
#include <string>

// "overflow" for positive amounts above 999,999,999, for magnitudes of 10^18 and more and
// for non-finite values: beyond them the 18 integer digits of the working buffer would mislead.
std::string FormatAmount(double value, bool french, bool decimals, bool currency);

// The digits of an integer part with a separator every three from the right.
std::string GroupDigits(const std::string& integer, char separator);
