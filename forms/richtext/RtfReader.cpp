/*
 * Turns RTF bytes into paragraphs in one forward pass. Step reads one token at m_at: braces push
 * and pop a GroupState, control words change the top one, and characters go through Emit into a
 * font name or the pending text. FlushText makes pending text a run when the format changes or the
 * paragraph ends, and EndParagraph stores the runs with the paragraph format of that moment. A
 * refusal is thrown from wherever it arises and caught in ReadRtf.
 */
#include "forms/richtext/RtfReader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Cp1252.h"

namespace {

// Other exceptions, such as a failed allocation, are not caught by ReadRtf and reach its caller.
struct RtfRefusal {
  std::string reason;
};

enum class Destination { Text, FontTable, ColourTable, Skip };

// Font and colour stay table numbers here; Resolve looks them up when the text is flushed.
struct CharState {
  int font = -1;  // none given: the default font
  int halfPoints = 24;  // RTF's own default, 12 points
  bool bold = false, italic = false, underline = false;
  int colour = 0;  // index into the colour table; 0 is the automatic colour
  bool operator==(const CharState&) const = default;
};

// Read when the paragraph ends, so a \qc just before \par still centres the whole paragraph.
struct ParaState {
  RichAlignment alignment = RichAlignment::Left;
  int leftIndent = 0, rightIndent = 0, firstLineIndent = 0;
  std::vector<int> tabStops;
  bool bullet = false;
};

// Copied whole on '{' and dropped on '}', which is how a format set inside a group ends with it.
struct GroupState {
  Destination destination = Destination::Text;
  CharState chars;
  ParaState para;
  int unicodeSkip = 1;  // \uc: the fallback characters after each \u
};

// Destinations whose content the remarks do not keep.
bool IsSkippedDestination(std::string_view word) {
  // A field's instruction (fldinst) is listed but its result is not, so the text the field shows
  // is kept.
  static constexpr std::string_view kSkipped[] = {
      "aftnsep", "aftnsepc", "annotation", "atnid", "atrfend", "atrfstart", "author", "buptim",
      "comment", "creatim", "doccomm", "filetbl", "fldinst", "footer", "footerf", "footerl", "footerr",
      "footnote", "ftncn", "ftnsep", "ftnsepc", "header", "headerf", "headerl", "headerr",
      "info", "keywords", "listoverridetable", "listtable", "listtext", "nonshppict", "object",
      "operator", "pict", "pntext", "printim", "private", "revtbl", "revtim", "rsidtbl", "shp",
      "stylesheet", "subject", "tc", "template", "title", "txe", "xe"};
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

bool IsUnderlineOn(std::string_view word) {
  static constexpr std::string_view kUnderlines[] = {
      "ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
      "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"};
  return std::find(std::begin(kUnderlines), std::end(kUnderlines), word) != std::end(kUnderlines);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The Windows-1252 byte of a UTF-16 unit; nothing when it has none.
std::optional<unsigned char> Cp1252Byte(int unit) {
  // These units have the same number in both sets. The caller has already ruled out negative ones.
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<unsigned char>(unit);
  // Half a surrogate pair is no character by itself, and UTF-8 may not encode it.
  if (unit >= 0xD800 && unit <= 0xDFFF) return std::nullopt;
  std::string utf8;
  if (unit < 0x800) {
    utf8 += static_cast<char>(0xC0 | (unit >> 6));
  } else {
    // For example, 20AC becomes the three bytes E2 82 AC.
    utf8 += static_cast<char>(0xE0 | (unit >> 12));
    utf8 += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
  }
  utf8 += static_cast<char>(0x80 | (unit & 0x3F));
  std::string byte = Utf8ToCp1252(utf8);
  // A '?' is taken to mean that there is no match; a real '?' is below 80 and was returned above.
  if (byte.size() != 1 || byte[0] == '?') return std::nullopt;
  return static_cast<unsigned char>(byte[0]);
}

class RtfParser {
 public:
  explicit RtfParser(std::string_view in) : m_in(in) {}

  // Runs once per parser, as it moves the result out at the end.
  RichText Read() {
    if (m_in.size() > kRtfMaxBytes)
      Refuse("the RTF is larger than " + std::to_string(kRtfMaxBytes >> 20) + " MiB", 0);
    std::size_t start = m_in.find_first_not_of(" \t\r\n");
    // Insisting on the opening brace also means the first Step pushes a group, so Top never meets
    // an empty stack.
    if (start == std::string_view::npos || m_in.substr(start, 5) != "{\\rtf")
      Refuse("the bytes are not RTF: they do not begin with {\\rtf", 0);
    m_at = start;
    while (m_at < m_in.size() && !m_closed) Step();
    // Bytes after the outermost closing brace are not looked at, since the loop stops there.
    if (!m_closed)
      Refuse("the RTF ends with " + std::to_string(m_stack.size()) + " group(s) still open", m_in.size());
    return std::move(m_text);
  }

 private:
  [[noreturn]] void Refuse(const std::string& reason, std::size_t at) {
    throw RtfRefusal{reason + " (at byte " + std::to_string(at) + ")"};
  }

  GroupState& Top() { return m_stack.back(); }

  void Step() {
    char c = m_in[m_at];
    switch (c) {
      case '{':
        if (static_cast<int>(m_stack.size()) >= kRtfMaxDepth)
          Refuse("the RTF nests groups deeper than " + std::to_string(kRtfMaxDepth), m_at);
        // The new group inherits the destination too, so groups nested in a skipped one are
        // skipped as well.
        m_stack.push_back(m_stack.empty() ? GroupState{} : Top());
        m_fallback = 0;
        m_starred = false;
        ++m_at;
        return;
      case '}':
        CloseGroup();
        ++m_at;
        return;
      case '\\':
        ControlSequence();
        return;
      case '\r':
      // Bare line breaks only lay out the file: they are not text and do not count as fallback.
      case '\n':
        ++m_at;
        return;
      default:
        ++m_at;
        Character(static_cast<unsigned char>(c));
        return;
    }
  }

  void CloseGroup() {
    GroupState& top = Top();
    // The last font may lack its closing ';'. If it was already stored, the font number is -1 and
    // this does nothing.
    if (top.destination == Destination::FontTable) CommitFont();
    // The outermost state stays on the stack, because EndParagraph reads the paragraph format from
    // it.
    if (m_stack.size() == 1) {
      // Text after the last \par still makes a paragraph.
      FlushText();
      if (!m_runs.runs.empty()) EndParagraph();
      m_closed = true;
      return;
    }
    // Pending text keeps its format, as Emit saved a copy of the character state with it.
    m_stack.pop_back();
    m_fallback = 0;
    m_starred = false;
  }

  void ControlSequence() {
    std::size_t begin = m_at;
    if (m_at + 1 >= m_in.size()) Refuse("the RTF ends after a backslash", m_at);
    char c = m_in[m_at + 1];
    if (IsLetter(c)) {
      std::size_t end = m_at + 1;
      while (end < m_in.size() && IsLetter(m_in[end])) {
        if (static_cast<int>(end - m_at) > kRtfMaxWordLength)
          Refuse("a control word is longer than " + std::to_string(kRtfMaxWordLength) + " letters", begin);
        ++end;
      }
      std::string_view word = m_in.substr(m_at + 1, end - m_at - 1);
      bool hasParameter = false;
      std::int64_t parameter = 0;
      bool negative = false;
      // A '-' belongs to the word only when a digit follows; otherwise it is text.
      if (end + 1 < m_in.size() && m_in[end] == '-' && IsDigit(m_in[end + 1])) {
        negative = true;
        ++end;
      }
      int digits = 0;
      while (end < m_in.size() && IsDigit(m_in[end])) {
        // Ten digits fit easily in 64 bits, so the 32-bit check can wait until the sign is known.
        if (++digits > kRtfMaxParameterDigits)
          Refuse("the parameter of \\" + std::string(word) + " has more than " +
                     std::to_string(kRtfMaxParameterDigits) + " digits", begin);
        parameter = parameter * 10 + (m_in[end] - '0');
        hasParameter = true;
        ++end;
      }
      if (negative) parameter = -parameter;
      if (parameter < INT32_MIN || parameter > INT32_MAX)
        Refuse("the parameter of \\" + std::string(word) + " does not fit 32 bits", begin);
      // One space ends the word and is part of it; a second one is text.
      if (end < m_in.size() && m_in[end] == ' ') ++end;
      // Must move before Word runs, as \bin skips its raw bytes from here.
      m_at = end;
      Word(word, hasParameter, static_cast<int>(parameter), begin);
      return;
    }
    m_at += 2;
    switch (c) {
      case '\'': {
        int high = m_at < m_in.size() ? HexValue(m_in[m_at]) : -1;
        int low = m_at + 1 < m_in.size() ? HexValue(m_in[m_at + 1]) : -1;
        if (high < 0 || low < 0) Refuse("a \\' is not followed by two hexadecimal digits", begin);
        m_at += 2;
        // \'e9 gives 14 * 16 + 9 = 233. The flag lets \'3b put a ';' into a font name without
        // ending the entry.
        Character(static_cast<unsigned char>(high * 16 + low), true);
        return;
      }
      case '\\':
      case '{':
      case '}':
        Character(static_cast<unsigned char>(c));
        return;
      case '~':
        Character(0xA0);
        return;
      case '_':
        // Windows-1252 has no non-breaking hyphen, so it becomes a plain one.
        Character('-');
        return;
      case '*':
        // An optional destination: its group is passed over unless we know the word after it.
        Top().destination = Destination::Skip;
        // Holds for the next word only: the destination is already Skip by then, yet \pn must
        // still be recognised.
        m_starred = true;
        return;
      case '\r':
      case '\n':
        // A backslash before a line break means the same as \par.
        if (!ConsumeFallback()) Paragraph();
        return;
      default:  // \- (optional hyphen), \| and \: (index marks) and the like show nothing
        ConsumeFallback();
        return;
    }
  }

  // The characters after a \u are its fallback for readers without Unicode; each control
  // word, escape or character counts one. TRUE when this one was such a fallback.
  bool ConsumeFallback() {
    if (m_fallback == 0) return false;
    --m_fallback;
    return true;
  }

  // The order of the checks matters. \bin must jump over its bytes even in a skipped group,
  // fallback is swallowed before a word can act, and the table words come before TextWord so that
  // \f in the font table starts an entry instead of choosing a font.
  void Word(std::string_view word, bool hasParameter, int parameter, std::size_t at) {
    bool starred = std::exchange(m_starred, false);
    if (word == "bin") {
      // Raw bytes follow; they are never parsed, whatever they hold.
      if (!hasParameter || parameter < 0 || static_cast<std::size_t>(parameter) > m_in.size() - m_at)
        Refuse("\\bin announces more bytes than the RTF holds", at);
      m_at += static_cast<std::size_t>(parameter);
      // The word and all its raw bytes count as one fallback character.
      ConsumeFallback();
      return;
    }
    if (ConsumeFallback()) return;
    GroupState& top = Top();
    // The bullet is set on the enclosing group, since this one closes, and its state is lost,
    // before the paragraph ends.
    if (word == "pn" && (starred || top.destination != Destination::Skip)) {
      // Old-style paragraph numbering: the paragraph around it is a bullet. Its text, the
      // bullet character and its font, is the remarks' own.
      if (m_stack.size() >= 2 && m_stack[m_stack.size() - 2].destination == Destination::Text)
        m_stack[m_stack.size() - 2].para.bullet = true;
      top.destination = Destination::Skip;
      return;
    }
    // Unknown words after \* stop here, as do words nested in a skipped group.
    if (top.destination == Destination::Skip) return;
    if (IsSkippedDestination(word)) {
      top.destination = Destination::Skip;
      return;
    }
    if (word == "fonttbl") {
      top.destination = Destination::FontTable;
      m_fontNumber = -1;
      m_faceName.clear();
      return;
    }
    if (word == "colortbl") {
      top.destination = Destination::ColourTable;
      m_colourGiven = false;
      m_colour = RichColour{};
      return;
    }
    if (word == "uc") {
      top.unicodeSkip = std::clamp(hasParameter ? parameter : 1, 0, 16);
      return;
    }
    if (word == "u") {
      if (!hasParameter) return;
      // Units above 32767 are written as negative numbers: -3913 stands for 65536 - 3913 = 61623.
      int unit = parameter < 0 ? parameter + 65536 : parameter;
      std::optional<unsigned char> byte = unit >= 0 && unit <= 0xFFFF ? Cp1252Byte(unit) : std::nullopt;
      if (byte) {
        Emit(*byte);
        m_fallback = top.unicodeSkip;
      } else if (top.unicodeSkip == 0) {
        Emit('?');
      }
      // Else the fallback characters stand for the character Windows-1252 lacks.
      return;
    }
    if (top.destination == Destination::FontTable) {
      if (word == "f" && hasParameter) {
        // A new number also closes the entry before it, in case its ';' was missing.
        CommitFont();
        m_fontNumber = parameter;
      }
      return;
    }
    if (top.destination == Destination::ColourTable) {
      int value = std::clamp(hasParameter ? parameter : 0, 0, 255);
      if (word == "red") m_colour.red = static_cast<std::uint8_t>(value);
      else if (word == "green") m_colour.green = static_cast<std::uint8_t>(value);
      else if (word == "blue") m_colour.blue = static_cast<std::uint8_t>(value);
      else return;
      // Tells a black entry from an empty one: both leave the parts at 0, but the empty one means
      // the automatic colour.
      m_colourGiven = true;
      return;
    }
    TextWord(word, hasParameter, parameter);
  }

  void TextWord(std::string_view word, bool hasParameter, int parameter) {
    GroupState& top = Top();
    CharState& chars = top.chars;
    ParaState& para = top.para;
    // \b and \b1 switch bold on, \b0 switches it off.
    bool on = !hasParameter || parameter != 0;
    // Characters.
    if (word == "par" || word == "row") return Paragraph();
    if (word == "line") return Emit('\n');
    if (word == "tab" || word == "cell") return Emit('\t');
    // The codes 91 to 97 here are Windows-1252's dashes, quotes and bullet.
    if (word == "emdash") return Emit(0x97);
    if (word == "endash") return Emit(0x96);
    if (word == "lquote") return Emit(0x91);
    if (word == "rquote") return Emit(0x92);
    if (word == "ldblquote") return Emit(0x93);
    if (word == "rdblquote") return Emit(0x94);
    if (word == "bullet") return Emit(0x95);
    if (word == "emspace" || word == "enspace" || word == "qmspace") return Emit(' ');
    // Character formats.
    if (word == "plain") {
      // Back to RTF's 12 points and the default font, not to the remarks' own 10 points.
      chars = CharState{};
      return;
    }
    // A word that matches nothing in this chain is ignored. A size of 0 or less leaves the old
    // one, and indents are held to the bounds, so \li40000 gives 31680. Any positive \ls makes a
    // bullet, whatever the list's style, because the list tables are skipped.
    if (word == "b") chars.bold = on;
    else if (word == "i") chars.italic = on;
    else if (word == "ulnone") chars.underline = false;
    else if (IsUnderlineOn(word)) chars.underline = on;
    else if (word == "f" && hasParameter) chars.font = parameter;
    else if (word == "fs" && hasParameter && parameter > 0) chars.halfPoints = std::min(parameter, 3276);
    else if (word == "cf" && hasParameter) chars.colour = parameter;
    else if (word == "deff" && hasParameter) m_defaultFont = parameter;
    // Paragraph formats.
    else if (word == "pard") para = ParaState{};
    else if (word == "ql") para.alignment = RichAlignment::Left;
    else if (word == "qr") para.alignment = RichAlignment::Right;
    else if (word == "qc") para.alignment = RichAlignment::Center;
    else if (word == "qj" || word == "qd") para.alignment = RichAlignment::Justify;
    else if (word == "li" && hasParameter) para.leftIndent = std::clamp(parameter, -kRichMaxIndent, kRichMaxIndent);
    else if (word == "ri" && hasParameter) para.rightIndent = std::clamp(parameter, -kRichMaxIndent, kRichMaxIndent);
    else if (word == "fi" && hasParameter) para.firstLineIndent = std::clamp(parameter, -kRichMaxIndent, kRichMaxIndent);
    else if (word == "tx" && hasParameter) AddTabStop(para, parameter);
    else if (word == "ls" && hasParameter && parameter > 0) para.bullet = true;
  }

  // Lends the stops to a temporary paragraph, so that AddRichTabStop's order and limits hold here
  // too.
  static void AddTabStop(ParaState& para, int twips) {
    RichParagraph holder;
    holder.tabStops = std::move(para.tabStops);
    AddRichTabStop(holder, twips);  // past the bounds or the count it is dropped, as the editor does
    para.tabStops = std::move(holder.tabStops);
  }

  // A character of the file; an escaped one (\'hh) never ends a table entry.
  void Character(unsigned char c, bool escaped = false) {
    if (ConsumeFallback()) return;
    GroupState& top = Top();
    if (top.destination == Destination::FontTable && c == ';' && !escaped) return CommitFont();
    // Only the separators matter in the colour table; its other characters are dropped.
    if (top.destination == Destination::ColourTable) {
      if (c == ';' && !escaped) CommitColour();
      return;
    }
    Emit(c);
  }

  // One character of the current destination.
  void Emit(unsigned char c) {
    GroupState& top = Top();
    // Control bytes are no text, but for tabs and, in the text, line breaks.
    if (c < 0x20 && c != '\t' && (c != '\n' || top.destination != Destination::Text)) return;
    if (top.destination == Destination::FontTable) {
      // Bytes before an entry's \f number or after its ';' belong to no name.
      if (m_fontNumber < 0) return;
      if (m_faceName.size() >= kRtfMaxFaceLength)
        Refuse("a font name is longer than " + std::to_string(kRtfMaxFaceLength) + " bytes", m_at);
      m_faceName += static_cast<char>(c);
      return;
    }
    if (top.destination != Destination::Text) return;
    // Counts kept bytes over the whole document, not per paragraph.
    if (++m_textBytes > kRtfMaxTextBytes)
      Refuse("the RTF holds more than " + std::to_string(kRtfMaxTextBytes >> 20) + " MiB of text", m_at);
    // In ab{\b c}d, the c flushes "ab" and the d flushes the bold "c"; "d" then waits for the
    // paragraph's end.
    if (!m_pending.empty() && !(m_pendingState == top.chars)) FlushText();
    m_pendingState = top.chars;
    m_pending += static_cast<char>(c);
  }

  void CommitFont() {
    if (m_fontNumber >= 0) {
      // A number already in the table gets the new face, even when the table is full.
      if (m_fonts.find(m_fontNumber) == m_fonts.end() && static_cast<int>(m_fonts.size()) >= kRtfMaxFonts)
        Refuse("the font table holds more than " + std::to_string(kRtfMaxFonts) + " fonts", m_at);
      m_fonts[m_fontNumber] = m_faceName;
    }
    m_fontNumber = -1;
    m_faceName.clear();
  }

  void CommitColour() {
    if (static_cast<int>(m_colours.size()) >= kRtfMaxColours)
      Refuse("the colour table holds more than " + std::to_string(kRtfMaxColours) + " colours", m_at);
    // In {\colortbl ;\red255;} the empty first entry takes index 0 as automatic, so \cf1 finds the
    // red.
    m_colours.push_back(m_colourGiven ? std::optional<RichColour>(m_colour) : std::nullopt);
    m_colourGiven = false;
    m_colour = RichColour{};
  }

  RichCharFormat Resolve(const CharState& chars) const {
    RichCharFormat format;
    auto font = m_fonts.find(chars.font);
    // Covers both -1 and numbers not in the table. If the default font is missing too, the face
    // stays empty.
    if (font == m_fonts.end()) font = m_fonts.find(m_defaultFont);
    if (font != m_fonts.end()) format.face = font->second;
    format.halfPoints = chars.halfPoints;
    format.bold = chars.bold;
    format.italic = chars.italic;
    format.underline = chars.underline;
    // A negative number or one past the table leaves the colour automatic.
    if (chars.colour > 0 && chars.colour < static_cast<int>(m_colours.size())) format.colour = m_colours[chars.colour];
    return format;
  }

  void FlushText() {
    if (m_pending.empty()) return;
    // Uses the state saved with the text, as Top may have changed since. Pieces with different
    // font numbers but one face still join into a single run.
    AppendRichText(m_runs, Resolve(m_pendingState), m_pending);
    m_pending.clear();
  }

  void Paragraph() {
    // A \par inside a table or a skipped group makes no paragraph.
    if (Top().destination != Destination::Text) return;
    FlushText();
    EndParagraph();
  }

  // Callers flush first, or the pending text would land in the next paragraph. A paragraph without
  // runs is stored too, which keeps blank lines.
  void EndParagraph() {
    if (static_cast<int>(m_text.paragraphs.size()) >= kRtfMaxParagraphs)
      Refuse("the RTF holds more than " + std::to_string(kRtfMaxParagraphs) + " paragraphs", m_at);
    // Copied rather than moved, as the format stays in force until \pard or the end of the group.
    const ParaState& para = Top().para;
    RichParagraph paragraph;
    paragraph.alignment = para.alignment;
    paragraph.leftIndent = para.leftIndent;
    paragraph.rightIndent = para.rightIndent;
    paragraph.firstLineIndent = para.firstLineIndent;
    paragraph.tabStops = para.tabStops;
    paragraph.bullet = para.bullet;
    paragraph.runs = std::move(m_runs.runs);
    // A moved-from vector has unspecified content, so it is emptied for the next paragraph.
    m_runs.runs.clear();
    m_text.paragraphs.push_back(std::move(paragraph));
  }

  // Only a view: the caller's bytes must outlive the parser.
  std::string_view m_in;
  std::size_t m_at = 0;
  bool m_closed = false;
  std::vector<GroupState> m_stack;
  int m_fallback = 0;
  bool m_starred = false;

  std::map<int, std::string> m_fonts;
  // Looked up when text is flushed, so \deff may come before the font table.
  int m_defaultFont = 0;
  int m_fontNumber = -1;
  std::string m_faceName;
  // The position is the number \cf uses.
  std::vector<std::optional<RichColour>> m_colours;
  RichColour m_colour;
  bool m_colourGiven = false;

  RichText m_text;
  RichParagraph m_runs;  // the runs of the paragraph being read
  std::string m_pending;
  // Has meaning only while m_pending is not empty.
  CharState m_pendingState;
  std::size_t m_textBytes = 0;
};

}  // namespace

bool ReadRtf(std::string_view rtf, RichText& text, std::string* error) {
  try {
    // The assignment happens after Read has returned, so a refusal halfway leaves the old text. On
    // success error is not written.
    text = RtfParser(rtf).Read();
    return true;
  } catch (const RtfRefusal& refusal) {
    if (error) *error = refusal.reason;
    return false;
  }
}
