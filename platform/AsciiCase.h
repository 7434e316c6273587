// Case folding of plain ASCII names (window classes, face names, colour and mask words).
#pragma once
#include <algorithm>
#include <cctype>
#include <string>

inline std::string AsciiLower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
