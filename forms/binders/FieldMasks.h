// The display masks the field binders give the outside controls (their format texts), by
// field kind, field flags and interface language.
#pragma once
#include <string>

#include "platform/WinTypes.h"

// Short and long spins.
std::string MakeIntegerMask();
// A currency edit; the dollar sign leads in English and trails in French.
std::string MakeCurrencyMask(WORD flags, bool frenchUI);
// A number edit with `decimals` places, a percent value with CLayoutField::kPercent.
std::string MakeNumberMask(int decimals, WORD flags);
// A list of `heightFactor` times the control's height in pixels when dropped.
std::string MakeListMask(int heightFactor, int controlHeight);
// A yes/no spin: the "yes" text (1) first, then the "no" text (0).
std::string MakeChoiceMaskText(const char* text0, const char* text1, bool black);
