/*
 * Converts RTF to a Qt text document and back, with the RichText model as the middle step in both
 * directions. The ToQt and FromQt overloads mirror each other for text, character formats and
 * paragraphs, so a property added on one side needs its counterpart on the other. Reading parses
 * the whole input first and then builds the document block by block; writing walks the blocks and
 * their fragments and hands the finished model to WriteRtf. Lengths change between twips and
 * screen units on the way.
 */
#include "app/ui/RtfTextDocument.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextListFormat>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "forms/richtext/RichText.h"
#include "forms/richtext/RtfReader.h"
#include "forms/richtext/RtfWriter.h"
#include "platform/Cp1252.h"

namespace {

// Lengths in the document are at 96 units to the inch, the screen's logical resolution:
// 15 twips each.
constexpr double kTwipsPerUnit = 15.0;

double ToUnits(int twips) { return twips / kTwipsPerUnit; }
int ToTwips(double units, int bound) {
  long twips = std::lround(units * kTwipsPerUnit);
  return static_cast<int>(std::clamp(twips, -static_cast<long>(bound), static_cast<long>(bound)));
}

// A line feed in the model is a break inside a paragraph. insertText would turn it into a new
// block, so it becomes a line separator here, and FromQt changes it back.
QString ToQt(const std::string& cp1252) {
  QString text = QString::fromStdString(Cp1252ToUtf8(cp1252));
  text.replace(QChar('\n'), QChar(QChar::LineSeparator));
  return text;
}

std::string FromQt(QString text) {
  text.replace(QChar(QChar::LineSeparator), QChar('\n'));
  // An embedded object shows as one replacement character; the remarks keep no objects.
  text.remove(QChar(QChar::ObjectReplacementCharacter));
  text.remove(QChar('\r'));
  return Utf8ToCp1252(text.toStdString());
}

QTextCharFormat ToQt(const RichCharFormat& format) {
  QTextCharFormat chars;
  chars.setFontFamilies(QStringList{QString::fromStdString(Cp1252ToUtf8(format.face))});
  chars.setFontPointSize(format.halfPoints / 2.0);
  chars.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
  chars.setFontItalic(format.italic);
  chars.setFontUnderline(format.underline);
  if (format.colour) chars.setForeground(QColor(format.colour->red, format.colour->green, format.colour->blue));
  return chars;
}

// What the format leaves unset comes from the document's default font.
RichCharFormat FromQt(const QTextCharFormat& chars, const QFont& base) {
  RichCharFormat format;
  QString face = base.family();
  QStringList families = chars.fontFamilies().toStringList();
  if (!families.isEmpty()) face = families.front();
  else if (chars.hasProperty(QTextFormat::FontFamily)) face = chars.stringProperty(QTextFormat::FontFamily);
  format.face = Utf8ToCp1252(face.toStdString());
  double points = chars.hasProperty(QTextFormat::FontPointSize) ? chars.fontPointSize() : base.pointSizeF();
  // 10.5 points give 21 half-points. A font sized in pixels reports -1 points, and the fallback is
  // then 20, which is 10 points.
  format.halfPoints = points > 0 ? static_cast<int>(std::clamp(std::lround(points * 2), 1L, 3276L)) : 20;
  int weight = chars.hasProperty(QTextFormat::FontWeight) ? chars.fontWeight() : base.weight();
  // The model knows only bold or not: a demi-bold 600 counts as bold and returns from ToQt as
  // QFont::Bold.
  format.bold = weight > QFont::Medium;
  format.italic = chars.hasProperty(QTextFormat::FontItalic) ? chars.fontItalic() : base.italic();
  format.underline = chars.hasProperty(QTextFormat::TextUnderlineStyle) || chars.hasProperty(QTextFormat::FontUnderline)
                         ? chars.fontUnderline()
                         : base.underline();
  // Without a real brush the colour stays unset, so text with no colour of its own stays distinct
  // from text set to black.
  if (chars.hasProperty(QTextFormat::ForegroundBrush) && chars.foreground().style() != Qt::NoBrush) {
    QColor colour = chars.foreground().color();
    format.colour = RichColour{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                               static_cast<std::uint8_t>(colour.blue())};
  }
  return format;
}

QTextBlockFormat ToQt(const RichParagraph& paragraph) {
  QTextBlockFormat block;
  switch (paragraph.alignment) {
    case RichAlignment::Left: block.setAlignment(Qt::AlignLeft); break;
    case RichAlignment::Right: block.setAlignment(Qt::AlignRight); break;
    case RichAlignment::Center: block.setAlignment(Qt::AlignHCenter); break;
    case RichAlignment::Justify: block.setAlignment(Qt::AlignJustify); break;
  }
  block.setLeftMargin(ToUnits(paragraph.leftIndent));
  block.setRightMargin(ToUnits(paragraph.rightIndent));
  block.setTextIndent(ToUnits(paragraph.firstLineIndent));
  QList<QTextOption::Tab> tabs;
  for (int stop : paragraph.tabStops) tabs.append(QTextOption::Tab(ToUnits(stop), QTextOption::LeftTab));
  block.setTabPositions(tabs);
  return block;
}

RichParagraph FromQt(const QTextBlock& block, const QFont& base) {
  RichParagraph paragraph;
  QTextBlockFormat format = block.blockFormat();
  Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
  // Left has no branch: it and an alignment with no horizontal flag keep the model's default.
  if (alignment & Qt::AlignHCenter) paragraph.alignment = RichAlignment::Center;
  else if (alignment & Qt::AlignJustify) paragraph.alignment = RichAlignment::Justify;
  else if (alignment & Qt::AlignRight) paragraph.alignment = RichAlignment::Right;
  paragraph.leftIndent = ToTwips(format.leftMargin(), kRichMaxIndent);
  paragraph.rightIndent = ToTwips(format.rightMargin(), kRichMaxIndent);
  paragraph.firstLineIndent = ToTwips(format.textIndent(), kRichMaxIndent);
  // Only the position is kept; a right or decimal tab comes back from ToQt as a left one.
  for (const QTextOption::Tab& tab : format.tabPositions())
    AddRichTabStop(paragraph, ToTwips(tab.position, kRichMaxIndent));
  // Membership of any list counts as a bullet, a numbered list's too.
  paragraph.bullet = block.textList() != nullptr;
  for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
    QTextFragment fragment = it.fragment();
    if (fragment.isValid()) AppendRichText(paragraph, FromQt(fragment.charFormat(), base), FromQt(fragment.text()));
  }
  return paragraph;
}

}  // namespace

bool RtfToTextDocument(std::string_view rtf, QTextDocument& document, std::string* error) {
  RichText text;
  // The parse fills a local model first, so input that fails leaves the document as it was.
  if (!ReadRtf(rtf, text, error)) return false;
  // Reading a file is no edit the agent could undo.
  bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  document.clear();
  QTextCursor cursor(&document);
  QTextList* list = nullptr;
  for (std::size_t i = 0; i < text.paragraphs.size(); ++i) {
    const RichParagraph& paragraph = text.paragraphs[i];
    // A cleared document still has one empty block. The first paragraph takes it over; inserting a
    // block for it too would leave a blank line on top.
    if (i == 0) cursor.setBlockFormat(ToQt(paragraph));
    else cursor.insertBlock(ToQt(paragraph), QTextCharFormat());
    // Neighbouring bullets share one list and a plain paragraph ends it: bullet, bullet, plain,
    // bullet gives two lists.
    if (!paragraph.bullet) {
      list = nullptr;
    } else if (list != nullptr) {
      list->add(cursor.block());
    } else {
      list = cursor.createList(QTextListFormat::ListDisc);
    }
    for (const RichRun& run : paragraph.runs) cursor.insertText(ToQt(run.text), ToQt(run.format));
  }
  document.setUndoRedoEnabled(undo);
  document.setModified(false);
  return true;
}

std::string TextDocumentToRtf(const QTextDocument& document) {
  RichText text;
  // An empty document is one blank block; it adds no paragraph to the model, so that block's own
  // format is not written.
  if (!document.isEmpty()) {
    QFont base = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      text.paragraphs.push_back(FromQt(block, base));
  }
  return WriteRtf(text);
}
