#include "forms/richtext/RtfWriter.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/Cp1252.h"

namespace {

constexpr std::string_view kBulletFace = "Symbol";

void AppendNumber(std::string& out, const char* word, int value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "\\%s%d", word, value);
  out += buffer;
}

void AppendHex(std::string& out, unsigned char c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\'";
  out += kDigits[c >> 4];
  out += kDigits[c & 15];
}

// The UTF-16 unit of a Windows-1252 byte (all of them lie in the basic plane).
int Utf16Unit(unsigned char c) {
  std::string utf8 = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(&c), 1));
  if (utf8.size() == 3)
    return ((utf8[0] & 0x0F) << 12) | ((utf8[1] & 0x3F) << 6) | (utf8[2] & 0x3F);
  if (utf8.size() == 2) return ((utf8[0] & 0x1F) << 6) | (utf8[1] & 0x3F);
  return c;
}

// Text after a control word's delimiter: specials escaped, bytes past ASCII as \'hh.
void AppendText(std::string& out, std::string_view text) {
  for (unsigned char c : text) {
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c == '\n') {
      out += "\\line ";
    } else if (c < 0x20) {
      // Other control bytes are no text of the remarks.
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0xA0) {
      // Beyond Latin-1: the character itself for readers that take \u, the byte for others
      // (\uc1 says one fallback follows). The five bytes without a character keep the byte.
      int unit = Utf16Unit(c);
      if (unit > 0xFF && unit != 0xFFFD) AppendNumber(out, "u", unit);
      AppendHex(out, c);
    } else {
      AppendHex(out, c);
    }
  }
}

// A face name in the font table, where a ';' ends the entry: everything but plain ASCII is
// escaped.
void AppendFace(std::string& out, std::string_view face) {
  for (unsigned char c : face) {
    if (c < 0x20 || c >= 0x80 || c == ';' || c == '\\' || c == '{' || c == '}') AppendHex(out, c);
    else out += static_cast<char>(c);
  }
}

template <class T>
int IndexOf(std::vector<T>& list, const T& value) {
  auto at = std::find(list.begin(), list.end(), value);
  if (at == list.end()) {
    list.push_back(value);
    return static_cast<int>(list.size() - 1);
  }
  return static_cast<int>(at - list.begin());
}

}  // namespace

std::string WriteRtf(const RichText& text) {
  std::vector<std::string> faces;
  std::vector<RichColour> colours;
  bool bullets = false;
  for (const RichParagraph& paragraph : text.paragraphs) {
    bullets = bullets || paragraph.bullet;
    for (const RichRun& run : paragraph.runs) {
      IndexOf(faces, run.format.face);
      if (run.format.colour) IndexOf(colours, *run.format.colour);
    }
  }
  if (faces.empty()) faces.emplace_back(kRtfDefaultFace);
  int bulletFont = bullets ? IndexOf(faces, std::string(kBulletFace)) : -1;

  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
  for (std::size_t i = 0; i < faces.size(); ++i) {
    out += '{';
    AppendNumber(out, "f", static_cast<int>(i));
    out += faces[i] == kBulletFace ? "\\fnil\\fcharset2 " : "\\fnil\\fcharset0 ";
    AppendFace(out, faces[i]);
    out += ";}";
  }
  out += "}\n{\\colortbl ;";
  for (const RichColour& colour : colours) {
    AppendNumber(out, "red", colour.red);
    AppendNumber(out, "green", colour.green);
    AppendNumber(out, "blue", colour.blue);
    out += ';';
  }
  out += "}\n\\viewkind4";
  if (text.paragraphs.empty()) out += "\\pard\\plain\\f0\\fs20\n";

  for (const RichParagraph& paragraph : text.paragraphs) {
    out += "\\pard";
    switch (paragraph.alignment) {
      case RichAlignment::Left: break;
      case RichAlignment::Right: out += "\\qr"; break;
      case RichAlignment::Center: out += "\\qc"; break;
      case RichAlignment::Justify: out += "\\qj"; break;
    }
    if (paragraph.leftIndent != 0) AppendNumber(out, "li", paragraph.leftIndent);
    if (paragraph.rightIndent != 0) AppendNumber(out, "ri", paragraph.rightIndent);
    if (paragraph.firstLineIndent != 0) AppendNumber(out, "fi", paragraph.firstLineIndent);
    for (int stop : paragraph.tabStops) AppendNumber(out, "tx", stop);
    if (paragraph.bullet) {
      // The bullet as word processors write it: its shown text for readers that know no
      // numbering, and the numbering itself.
      out += "{\\pntext";
      AppendNumber(out, "f", bulletFont);
      out += "\\'b7\\tab}{\\*\\pn\\pnlvlblt";
      AppendNumber(out, "pnf", bulletFont);
      out += "\\pnindent0{\\pntxtb\\'b7}}";
    }
    for (const RichRun& run : paragraph.runs) {
      const RichCharFormat& format = run.format;
      out += "\\plain";
      AppendNumber(out, "f", IndexOf(faces, format.face));
      AppendNumber(out, "fs", format.halfPoints);
      if (format.bold) out += "\\b";
      if (format.italic) out += "\\i";
      if (format.underline) out += "\\ul";
      if (format.colour) AppendNumber(out, "cf", IndexOf(colours, *format.colour) + 1);
      out += ' ';
      AppendText(out, run.text);
    }
    out += "\\par\n";
  }
  out += '}';
  return out;
}
