// Our RTF reader: the remarks of a concept file, and whatever a word processor wrote into
// them. It keeps what the remarks can show (fonts, sizes, bold, italic, underline, colours,
// paragraphs with alignment, indents, tab stops and bullets) and passes over the rest
// (pictures, objects, style sheets, document information, destinations marked \*).
// Every length is bounded; a file past a bound is refused, and so is a file that is not
// RTF, with the reason.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "forms/richtext/RichText.h"

inline constexpr std::size_t kRtfMaxBytes = 16u << 20;      // the whole file (pictures are hex)
inline constexpr std::size_t kRtfMaxTextBytes = 1u << 20;   // the text kept
inline constexpr int kRtfMaxParagraphs = 100000;
inline constexpr int kRtfMaxDepth = 128;                    // groups open at once
inline constexpr int kRtfMaxWordLength = 32;                // letters of a control word
inline constexpr int kRtfMaxParameterDigits = 10;           // and its value fits 32 bits
inline constexpr int kRtfMaxFonts = 1024;
inline constexpr int kRtfMaxColours = 1024;
inline constexpr std::size_t kRtfMaxFaceLength = 255;

// Reads RTF into text, replacing what it held. FALSE and a reason (in English, with the byte
// offset) when the bytes are not RTF we can read; text is then left as it was.
bool ReadRtf(std::string_view rtf, RichText& text, std::string* error = nullptr);
