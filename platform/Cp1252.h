// Stores and files hold Windows-1252 bytes; the user interface speaks UTF-8.
// These two conversions are the only crossing between the two.
#pragma once
#include <string>
#include <string_view>

// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252; they become U+FFFD.
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters outside Windows-1252 (and malformed UTF-8) become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Compares two Windows-1252 texts without regard to case, accented letters included
// (é = É, š = Š, ÿ = Ÿ), as the system's own comparisons of names do. <0, 0 or >0.
int Cp1252CompareNoCase(std::string_view a, std::string_view b);
