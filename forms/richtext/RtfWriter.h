// Our RTF writer: a whole RTF document in Windows-1252 (\ansicpg1252) with a font and a
// colour table, one \pard paragraph per paragraph and every run's format written in full.
// Bytes past ASCII are written as \'hh; those whose character lies beyond Latin-1 also as
// \u with the byte as its fallback, so either kind of reader gets the character.
#pragma once
#include <string>

#include "forms/richtext/RichText.h"

// The face the font table starts with when no run names one (an empty box).
inline constexpr const char* kRtfDefaultFace = "Arial";

// An empty text still gives a whole RTF document: its header and no paragraph.
std::string WriteRtf(const RichText& text);
