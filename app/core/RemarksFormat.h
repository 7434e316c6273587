// The paragraph format the remarks' dialogs work on, in twips as the rich-edit control of
// the remarks keeps it: start indent (the first line), offset (the other lines against
// the first), right indent, alignment and tab stops, each valid only when its mask bit is
// set (a selection over paragraphs that differ leaves the bit clear). Also the arithmetic
// between that format and the Paragraph dialog's left, right and first-line indents, the
// Tabs dialog's list of stops, and the remarks' default font from the "Font" settings.
#pragma once
#include <string>
#include <vector>

#include "platform/WinTypes.h"

class CFINOVARProfile;

enum : DWORD {
  PFM_STARTINDENT = 0x1, PFM_RIGHTINDENT = 0x2, PFM_OFFSET = 0x4, PFM_ALIGNMENT = 0x8,
  PFM_TABSTOPS = 0x10, PFM_NUMBERING = 0x20,
};
enum : WORD { PFA_LEFT = 1, PFA_RIGHT = 2, PFA_CENTER = 3, PFA_JUSTIFY = 4 };
enum : WORD { PFN_BULLET = 1 };

inline constexpr int kMaxTabStops = 32;
inline constexpr int kIndentLimitTwips = 31680;  // 22 inches either way
inline constexpr int kTabLimitTwips = 31680;     // tab stops from 0 to 22 inches

struct ParaFormat {
  DWORD dwMask = 0;
  WORD wNumbering = 0;
  WORD wAlignment = PFA_LEFT;
  LONG dxStartIndent = 0;
  LONG dxRightIndent = 0;
  LONG dxOffset = 0;
  int cTabCount = 0;
  LONG rgxTabs[kMaxTabStops] = {};
};

// The Paragraph dialog's values; kTwipsNotGiven (Measurement.h) where there is none.
struct ParagraphIndents {
  int alignment = -1;  // -1 mixed, 0 left, 1 right, 2 center (the combo's order)
  int left;
  int right;
  int firstLine;
};
// left = start indent + offset, first line = -offset, right = right indent.
ParagraphIndents IndentsFromParaFormat(const ParaFormat& pf);
// The format to apply, with a mask of what was given: the alignment when one is chosen,
// the right indent when given, start indent and offset when both left and first line are
// given (start = left + first line), the offset alone when only the first line is.
ParaFormat ParaFormatFromIndents(const ParagraphIndents& indents);
int AlignmentIndex(const ParaFormat& pf);  // -1 when the mask has no alignment or it is none of the three

// At most kMaxTabStops stops in twips, ascending, each once.
class TabStopList {
 public:
  enum class SetResult { kAdded, kAlreadySet, kFull };
  TabStopList() = default;
  explicit TabStopList(const ParaFormat& pf);  // the format's stops, when its mask has them
  // A stop that is already there is kept as it is, even in a full list.
  SetResult Set(int twips);
  bool Clear(int twips);  // FALSE when there was no such stop
  void ClearAll() { m_stops.clear(); }
  const std::vector<int>& Stops() const { return m_stops; }
  int Count() const { return static_cast<int>(m_stops.size()); }
  void CopyTo(ParaFormat& pf) const;  // the stops and the tab-stops mask

 private:
  std::vector<int> m_stops;
};

// The remarks' default character format: the face "FaceName" and the height, in twips,
// of "Size" (tenths of a point, 100 for the remarks) times 2. A size that is no size (zero,
// negative, beyond the editor's largest) gives the remarks' default.
struct RemarksFont {
  std::string faceName = "Arial";
  int heightTwips = 200;
};
RemarksFont RemarksFontFromSettings(int sizeTenths, const std::string& faceName);
RemarksFont ReadRemarksFont(CFINOVARProfile& profile);
