/*
 * Shows RTF remarks in a plain text box and turns typed text back into RTF. SetRemarksRtf keeps
 * the given bytes and shows their PlainTextOf; GetRemarksRtf hands those bytes back until an edit,
 * and from then on builds a new document with RtfOf. The two flags tell an edit by the user from
 * text the view puts in itself.
 */
#include "app/ui/CPlainRemarksView.h"

#include <cctype>
#include <cstdlib>

#include "app/core/RemarksBytes.h"
#include "platform/qt/QtWindows.h"

// setPlainText emits textChanged too, so without the m_bSetting test loading remarks would count
// as an edit and call the change handler.
CPlainRemarksView::CPlainRemarksView(QWidget* parent) : QPlainTextEdit(parent) {
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (m_bSetting) return;
    m_bEdited = true;
    if (m_onChange) m_onChange();
  });
}

// Returning the stored bytes keeps formatting that the plain text has lost; after the first edit
// that formatting is gone.
std::string CPlainRemarksView::GetRemarksRtf() const {
  if (!m_bEdited && !m_rtf.empty()) return m_rtf;
  return RtfOf(toPlainText());
}

// Input that does not look like RTF clears both the box and the stored bytes, and the result is
// false.
bool CPlainRemarksView::SetRemarksRtf(const std::string& rtf) {
  m_bSetting = true;
  const bool ok = LooksLikeRtf(rtf);
  m_rtf = ok ? rtf : std::string();
  setPlainText(ok ? PlainTextOf(rtf) : QString());
  m_bEdited = false;
  m_bSetting = false;
  return ok;
}

// One pass that tracks group depth. In "{\rtf1{\fonttbl{\f0 Arial;}}Hi\par}" the font group opens
// at depth 2 and sets skipFrom to 2; its inner group closes at 3 without effect, its own brace
// resets skipFrom to -1, and "Hi" is kept. The final line break is chopped.
QString CPlainRemarksView::PlainTextOf(const std::string& rtf) {
  QString out;
  std::string run;  // Windows-1252 bytes not yet converted
  auto flush = [&] {
    out += FromAnsi(run);
    run.clear();
  };
  int depth = 0, skipFrom = -1;  // the depth at which a left-out group began
  const std::size_t n = rtf.size();
  for (std::size_t i = 0; i < n;) {
    const char c = rtf[i];
    if (c == '{') {
      ++depth;
      ++i;
      // A destination whose text is not shown.
      static const char* const kHidden[] = {"\\*", "\\fonttbl", "\\colortbl", "\\stylesheet", "\\info", "\\pict"};
      if (skipFrom < 0)
        for (const char* h : kHidden)
          if (rtf.compare(i, std::char_traits<char>::length(h), h) == 0) skipFrom = depth;
      continue;
    }
    if (c == '}') {
      // Compared before depth drops, since skipFrom holds the depth inside the group.
      if (skipFrom == depth) skipFrom = -1;
      --depth;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c != '\\') {
      if (skipFrom < 0) run += c;
      ++i;
      continue;
    }
    // A control symbol or word.
    ++i;
    if (i >= n) break;
    const char s = rtf[i];
    if (s == '\\' || s == '{' || s == '}') {
      if (skipFrom < 0) run += s;
      ++i;
      continue;
    }
    if (s == '\'') {
      if (i + 2 < n && std::isxdigit(static_cast<unsigned char>(rtf[i + 1])) &&
          std::isxdigit(static_cast<unsigned char>(rtf[i + 2]))) {
        // "\'e9" becomes the single byte 0xE9, which flush later converts to é.
        if (skipFrom < 0) run += static_cast<char>(std::strtol(rtf.substr(i + 1, 2).c_str(), nullptr, 16));
        i += 3;
      } else {
        ++i;
      }
      continue;
    }
    if (!std::isalpha(static_cast<unsigned char>(s))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < n && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
    const std::string word = rtf.substr(i, end - i);
    std::size_t digits = end;
    if (digits < n && (rtf[digits] == '-' || std::isdigit(static_cast<unsigned char>(rtf[digits])))) ++digits;
    while (digits < n && std::isdigit(static_cast<unsigned char>(rtf[digits]))) ++digits;
    const long param = digits > end ? std::strtol(rtf.substr(end, digits - end).c_str(), nullptr, 10) : 0;
    i = digits;
    if (i < n && rtf[i] == ' ') ++i;
    // Tested only after i has passed the word, its number and one delimiting space, so hidden
    // groups are still parsed in step.
    if (skipFrom >= 0) continue;
    if (word == "par" || word == "line") {
      run += '\n';
    } else if (word == "tab") {
      run += '\t';
    } else if (word == "u") {
      // Pending bytes must go out first or this character would land ahead of them.
      flush();
      // RTF writes the number as signed 16-bit: -4064 + 65536 gives 61472.
      out += QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param));
      if (i < n && rtf[i] != '\\' && rtf[i] != '{' && rtf[i] != '}') ++i;  // the stand-in character
    }
  }
  flush();
  while (out.endsWith('\n')) out.chop(1);
  return out;
}

std::string CPlainRemarksView::RtfOf(const QString& text) {
  if (text.isEmpty()) return kEmptyRemarksRtf;
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u == '\n') rtf += "\\par\n";
    else if (u == '\t') rtf += "\\tab ";
    else if (u == '\\' || u == '{' || u == '}') (rtf += '\\') += static_cast<char>(u);
    else if (u >= 0x20 && u < 0x80) rtf += static_cast<char>(u);
    else if (u < 0x20) continue;
    else {
      const std::string ansi = ToAnsi(QString(ch));
      char hex[16];
      if (ansi.size() == 1 && ansi[0] != '?') {
        std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned char>(ansi[0]));
      } else {
        std::snprintf(hex, sizeof hex, "\\u%d?", static_cast<int>(static_cast<int16_t>(u)));
      }
      rtf += hex;
    }
  }
  rtf += "}";
  return rtf;
}

// Both results point to one object, which a non-null parent deletes.
IRemarksView* CreateRemarksView(QWidget* parent, QWidget*& widget, std::function<void()> onChange) {
  auto* view = new CPlainRemarksView(parent);
  view->SetOnChange(std::move(onChange));
  widget = view;
  return view;
}
