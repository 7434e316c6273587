/*
 * Keeps a paragraph's rules while it is built: no empty runs, no neighbouring runs of one format,
 * and tab stops that stay sorted, unique and bounded.
 */
#include "forms/richtext/RichText.h"

#include <algorithm>

void AppendRichText(RichParagraph& paragraph, const RichCharFormat& format, std::string_view text) {
  if (text.empty()) return;
  if (!paragraph.runs.empty() && paragraph.runs.back().format == format) {
    paragraph.runs.back().text.append(text);
    return;
  }
  paragraph.runs.push_back(RichRun{format, std::string(text)});
}

bool AddRichTabStop(RichParagraph& paragraph, int twips) {
  if (twips < 0 || twips > kRichMaxIndent) return false;
  if (static_cast<int>(paragraph.tabStops.size()) >= kRichMaxTabStops) return false;
  // With stops 720 and 1440, 1000 lands between them; a second 720 is refused.
  auto at = std::lower_bound(paragraph.tabStops.begin(), paragraph.tabStops.end(), twips);
  if (at != paragraph.tabStops.end() && *at == twips) return false;
  paragraph.tabStops.insert(at, twips);
  return true;
}
