// Text metrics of a logical font, in the logical units of its height, from the font file
// the face name resolves to (through fontconfig and the program's alias file, so "Arial"
// is Liberation Sans everywhere). Outlines are measured unhinted, in font units scaled to
// the em height, so every pass, every device and every machine measures a text alike.
#pragma once
#include <array>
#include <string>

#include "platform/gdi/WinGdi.h"

class CFontMetrics {
 public:
  // The metrics for a font description; cached for the run.
  static const CFontMetrics& Get(const LOGFONT& lf);
  // The font file a face, weight and slant resolve to; empty when no font is installed.
  static std::string ResolveFontFile(const char* faceName, int weight, bool italic);
  // The alias file in use: $FINOVAR_FONTCONFIG, else "finovar-fonts.conf" in the program
  // directory, else the copy in the source tree.
  static std::string GetAliasFile();

  const TEXTMETRIC& GetTextMetrics() const { return m_metrics; }
  int GetCharWidth(BYTE c) const { return m_widths[c]; }
  // The resolved file and its family name ("Liberation Sans"), for painters that must draw
  // with the very outlines measured here.
  const std::string& GetFontFile() const { return m_file; }
  const std::string& GetFamily() const { return m_family; }
  // The em height in logical units the font was measured at.
  int GetEmHeight() const { return m_emHeight; }

  CFontMetrics() = default;

 private:
  friend struct CFontMetricsBuilder;
  TEXTMETRIC m_metrics;
  std::array<int, 256> m_widths{};
  std::string m_file;
  std::string m_family;
  int m_emHeight = 0;
};
