// The defaults of the product's settings, for every reader of the same value to share.
#pragma once

namespace ProfileDefaults {
// User key.
inline constexpr const char* kOutputLanguage = "English";
inline constexpr const char* kCompanyName = "YOUR COMPANY NAME APPEARS HERE";
inline constexpr const char* kDefaultAgentName = "MR. AGENT";
inline constexpr const char* kCapGainsIncRate = ".5";
inline constexpr int kIsMaximized = 0;
inline constexpr int kHighlight = 1;
inline constexpr int kRedShade = 255, kGreenShade = 255, kBlueShade = 206;  // light yellow
inline constexpr int kPreviewPages = 0;
// "Font" sub-key: Arial 12 points (the remarks view starts from 10), regular, upright.
inline constexpr int kFontSize = 120;  // tenths of a point
inline constexpr int kRemarksFontSize = 100;
inline constexpr int kFontWeight = 400;
inline constexpr int kFontItalic = 0;
inline constexpr int kFontPitchAndFamily = 34;
inline constexpr const char* kFontFaceName = "Arial";
}  // namespace ProfileDefaults

// "CapGainsIncRate" as a number: decimal text, and text that is no number reads as 0.
double ParseCapGainsIncRate(const char* text);
