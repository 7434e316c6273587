/*
 * Converts between the masked paragraph format and the plain values two dialogs edit, and builds
 * the remarks' default font. Reading turns a clear mask bit into kTwipsNotGiven or -1, and writing
 * turns those back into a clear bit, so a value nobody gave is not marked for applying. Tab stops
 * pass through TabStopList, whose constructor reads the format and whose CopyTo writes it back.
 */
#include "app/core/RemarksFormat.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/core/CFINOVARProfile.h"
#include "app/core/Measurement.h"
#include "app/core/ProfileDefaults.h"

namespace {
// A sum or negation of values the editor gave that an int cannot hold is no value.
int Checked(std::int64_t value) {
  // INT_MAX itself is refused as well, since it is the not-given mark; negating INT_MIN gives
  // 2147483648 and so no value.
  return value >= INT_MIN && value < kTwipsNotGiven ? static_cast<int>(value) : kTwipsNotGiven;
}
constexpr int kLargestSizeTenths = 16380;  // the rich-edit control's largest font, 1638 points
}  // namespace

int AlignmentIndex(const ParaFormat& pf) {
  if (!(pf.dwMask & PFM_ALIGNMENT)) return -1;
  switch (pf.wAlignment) {
    case PFA_LEFT: return 0;
    case PFA_RIGHT: return 1;
    case PFA_CENTER: return 2;
    default: return -1;
  }
}

ParagraphIndents IndentsFromParaFormat(const ParaFormat& pf) {
  ParagraphIndents in{AlignmentIndex(pf), kTwipsNotGiven, kTwipsNotGiven, kTwipsNotGiven};
  // Left is a sum, so one clear bit leaves it not given even when the other value is known.
  if ((pf.dwMask & PFM_STARTINDENT) && (pf.dwMask & PFM_OFFSET))
    in.left = Checked(std::int64_t{pf.dxStartIndent} + pf.dxOffset);
  if (pf.dwMask & PFM_OFFSET) in.firstLine = Checked(-std::int64_t{pf.dxOffset});
  if (pf.dwMask & PFM_RIGHTINDENT) in.right = Checked(pf.dxRightIndent);
  return in;
}

ParaFormat ParaFormatFromIndents(const ParagraphIndents& in) {
  static constexpr WORD kAlignments[3] = {PFA_LEFT, PFA_RIGHT, PFA_CENTER};
  ParaFormat pf;
  if (in.alignment >= 0 && in.alignment < 3) {
    pf.dwMask |= PFM_ALIGNMENT;
    pf.wAlignment = kAlignments[in.alignment];
  }
  if (in.right != kTwipsNotGiven) {
    pf.dwMask |= PFM_RIGHTINDENT;
    pf.dxRightIndent = in.right;
  }
  // The dialog limits both to 22 inches either way, so the sum and the negation hold.
  if (in.left != kTwipsNotGiven && in.firstLine != kTwipsNotGiven) {
    // The start needs both values; a left indent given alone sets neither field.
    pf.dwMask |= PFM_STARTINDENT | PFM_OFFSET;
    pf.dxStartIndent = Checked(std::int64_t{in.left} + in.firstLine);
    pf.dxOffset = Checked(-std::int64_t{in.firstLine});
  } else if (in.firstLine != kTwipsNotGiven) {
    pf.dwMask |= PFM_OFFSET;
    pf.dxOffset = Checked(-std::int64_t{in.firstLine});
  }
  return pf;
}

TabStopList::TabStopList(const ParaFormat& pf) {
  if (!(pf.dwMask & PFM_TABSTOPS)) return;
  const int count = std::clamp(pf.cTabCount, 0, kMaxTabStops);
  // Set sorts the stops and drops duplicates; the binary searches in Set and Clear rely on that
  // order.
  for (int i = 0; i < count; ++i) Set(pf.rgxTabs[i]);
}

TabStopList::SetResult TabStopList::Set(int twips) {
  const auto at = std::lower_bound(m_stops.begin(), m_stops.end(), twips);
  if (at != m_stops.end() && *at == twips) return SetResult::kAlreadySet;
  // Tested after the duplicate check; the limit also keeps the list small enough for rgxTabs in
  // CopyTo.
  if (Count() >= kMaxTabStops) return SetResult::kFull;
  m_stops.insert(at, twips);
  return SetResult::kAdded;
}

bool TabStopList::Clear(int twips) {
  const auto at = std::lower_bound(m_stops.begin(), m_stops.end(), twips);
  if (at == m_stops.end() || *at != twips) return false;
  m_stops.erase(at);
  return true;
}

void TabStopList::CopyTo(ParaFormat& pf) const {
  // Set even for an empty list, so that clearing every stop is passed on as a count of 0.
  pf.dwMask |= PFM_TABSTOPS;
  pf.cTabCount = Count();
  std::fill(std::begin(pf.rgxTabs), std::end(pf.rgxTabs), 0);
  std::copy(m_stops.begin(), m_stops.end(), pf.rgxTabs);
}

RemarksFont RemarksFontFromSettings(int sizeTenths, const std::string& faceName) {
  RemarksFont font;
  if (sizeTenths <= 0 || sizeTenths > kLargestSizeTenths) sizeTenths = ProfileDefaults::kRemarksFontSize;
  // A twip is a twentieth of a point, so 100 tenths become 200 twips.
  font.heightTwips = sizeTenths * 2;
  font.faceName = faceName.empty() ? ProfileDefaults::kFontFaceName : faceName;
  return font;
}

RemarksFont ReadRemarksFont(CFINOVARProfile& profile) {
  return RemarksFontFromSettings(
      profile.GetProfileInt(kProfileFont, "Size", ProfileDefaults::kRemarksFontSize),
      profile.GetProfileString(kProfileFont, "FaceName", ProfileDefaults::kFontFaceName).ToStdString());
}
