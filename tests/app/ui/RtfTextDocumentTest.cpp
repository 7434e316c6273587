/*
 * Takes remarks through the editor in both directions: RTF bytes into a QTextDocument, and the
 * document back into RTF. The results are compared as RichText models rather than as bytes, except
 * for the empty document. Written is the common way back: it writes the document, lets an outside
 * reader judge the bytes, then reads them with ReadRtf, so an error that our own writer and reader
 * share can still be noticed. The tests share nothing but the QApplication.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>
#include <string>

#include "app/ui/RtfTextDocument.h"
#include "forms/richtext/RichText.h"
#include "forms/richtext/RtfReader.h"
#include "forms/richtext/RtfWriter.h"
#include "tests/support/OutsideRtfReader.h"

namespace {

class RtfTextDocumentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Fonts in a text document need a GUI application object, and a process may hold one at a
    // time.
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "rtf_document_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }

  // The document as RTF, which the outside reader must read, and as our model again.
  static RichText Written(const QTextDocument& document) {
    // Failures here are expectations, not assertions: the helper still returns a model, and the
    // failure message carries the RTF itself.
    std::string rtf = TextDocumentToRtf(document);
    ExpectOutsideRtfReaderReads(rtf);
    RichText text;
    std::string error;
    EXPECT_TRUE(ReadRtf(rtf, text, &error)) << error << "\n" << rtf;
    return text;
  }
};

// Sizes are in half points, so 28 means 14 points, and the text is in Windows-1252 bytes. Without
// a colour the run carries none, which differs from carrying black.
RichRun MakeRun(std::string face, int halfPoints, std::string text, bool bold = false, bool italic = false,
            bool underline = false, std::optional<RichColour> colour = std::nullopt) {
  return RichRun{RichCharFormat{std::move(face), halfPoints, bold, italic, underline, colour}, std::move(text)};
}

TEST_F(RtfTextDocumentTest, CarriesEveryFormatIntoTheEditorAndBack) {
  RichText model;
  RichParagraph title;
  title.alignment = RichAlignment::Center;
  // In Windows-1252 the bytes E9 and 80 are e acute and the euro sign; the editor must show them
  // as U+00E9 and U+20AC.
  title.runs = {MakeRun("Arial", 28, "Caf\xe9 \x80", true),
                MakeRun("Times New Roman", 20, "line\nbreak", false, true, true, RichColour{0, 0, 128})};
  RichParagraph tabs;
  tabs.alignment = RichAlignment::Justify;
  // Indents and tab stops are in twips, 1440 to the inch. At 96 pixels to the inch 15 twips make a
  // pixel, so 720 becomes 48, -360 becomes -24 and 2880 becomes 192.
  tabs.leftIndent = 720;
  tabs.rightIndent = 360;
  tabs.firstLineIndent = -360;
  tabs.tabStops = {1440, 2880};
  tabs.runs = {MakeRun("Arial", 20, "a\tb")};
  RichParagraph bullet;
  bullet.bullet = true;
  bullet.runs = {MakeRun("Arial", 20, "one")};
  RichParagraph second = bullet;
  second.runs = {MakeRun("Arial", 20, "two")};
  RichParagraph plain;
  plain.alignment = RichAlignment::Right;
  // The empty plain paragraph parts the last bullet from the two before it, and also shows that a
  // paragraph without runs survives the trip.
  model.paragraphs = {title, tabs, bullet, second, plain, bullet};

  QTextDocument document;
  std::string error;
  ASSERT_TRUE(RtfToTextDocument(WriteRtf(model), document, &error)) << error;
  ASSERT_EQ(document.blockCount(), 6);
  // Loading must not look like an edit: the document starts unmodified and there is no step that
  // would undo the load.
  EXPECT_FALSE(document.isModified());
  EXPECT_FALSE(document.isUndoAvailable());

  QTextBlock block = document.begin();
  // The mask leaves out any vertical alignment bits, which would spoil the comparison.
  EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(block.text(), QString::fromUtf8("Caf\u00e9 \u20ac") + "line" + QChar(QChar::LineSeparator) + "break");
  QTextCharFormat first = block.begin().fragment().charFormat();
  EXPECT_EQ(first.fontFamilies().toStringList(), QStringList{"Arial"});
  EXPECT_EQ(first.fontPointSize(), 14.0);
  EXPECT_EQ(first.fontWeight(), QFont::Bold);
  // The second fragment is the second run; the line break inside it is a separator character and
  // does not start a new block.
  QTextCharFormat italic = (++block.begin()).fragment().charFormat();
  EXPECT_TRUE(italic.fontItalic());
  EXPECT_TRUE(italic.fontUnderline());
  EXPECT_EQ(italic.foreground().color(), QColor(0, 0, 128));

  block = block.next();
  EXPECT_EQ(block.blockFormat().leftMargin(), 48.0);  // half an inch at 96 to the inch
  EXPECT_EQ(block.blockFormat().textIndent(), -24.0);
  ASSERT_EQ(block.blockFormat().tabPositions().size(), 2);
  EXPECT_EQ(block.blockFormat().tabPositions()[1].position, 192.0);
  EXPECT_EQ(block.textList(), nullptr);

  // Neighbouring bullets make one list; a bullet after a plain paragraph starts another.
  QTextBlock one = block.next(), two = one.next(), after = two.next().next();
  ASSERT_NE(one.textList(), nullptr);
  EXPECT_EQ(one.textList(), two.textList());
  EXPECT_EQ(one.textList()->format().style(), QTextListFormat::ListDisc);
  EXPECT_EQ(two.next().textList(), nullptr);
  ASSERT_NE(after.textList(), nullptr);
  EXPECT_NE(after.textList(), one.textList());

  EXPECT_EQ(Written(document), model);
}

TEST_F(RtfTextDocumentTest, AnEmptyEditorGivesAWholeEmptyDocument) {
  QTextDocument document;
  // A QTextDocument holds one block even when empty, so the writer has to treat that lone block as
  // no paragraphs at all.
  EXPECT_EQ(TextDocumentToRtf(document), WriteRtf(RichText{}));
  EXPECT_TRUE(Written(document).paragraphs.empty());
  // And reading it back empties an editor that held text.
  document.setPlainText("old remarks");
  ASSERT_TRUE(RtfToTextDocument(TextDocumentToRtf(QTextDocument()), document));
  EXPECT_TRUE(document.isEmpty());
}

TEST_F(RtfTextDocumentTest, BytesThatAreNotRtfLeaveTheEditorAsItWas) {
  QTextDocument document;
  document.setPlainText("kept");
  std::string error;
  // Two groups are opened and neither is closed, so the reader fails at the end of the bytes, and
  // the editor must not have been touched by then.
  EXPECT_FALSE(RtfToTextDocument("{\\rtf1 {\\b unfinished", document, &error));
  EXPECT_NE(error.find("still open"), std::string::npos) << error;
  EXPECT_EQ(document.toPlainText(), "kept");
}

TEST_F(RtfTextDocumentTest, WhatTheAgentTypesIsWritten) {
  QTextDocument document;
  QFont base("Arial");
  // The typed text names no font of its own, so the runs take the default one: 10 points, written
  // as 20 half points.
  base.setPointSizeF(10);
  document.setDefaultFont(base);
  document.setPlainText(QString::fromUtf8("Hello \u2014 world\nsecond \u4e2d"));
  QTextCursor cursor(&document);
  // NextWord stops at the start of the next word, so the selection and the bold take in the space:
  // "Hello ".
  cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.mergeCharFormat(bold);
  cursor.movePosition(QTextCursor::End);
  cursor.insertImage(QTextImageFormat());  // an object the remarks do not keep
  // The cursor stands in the last paragraph, so that one alone joins the list. The model has a
  // single bullet flag, and the square style reads back as a plain bullet.
  cursor.createList(QTextListFormat::ListSquare);

  RichText text = Written(document);
  ASSERT_EQ(text.paragraphs.size(), 2u);
  // The image leaves no run behind, and the em dash U+2014 is byte 97 in Windows-1252.
  EXPECT_EQ(text.paragraphs[0].runs,
            (std::vector<RichRun>{MakeRun("Arial", 20, "Hello ", true), MakeRun("Arial", 20, "\x97 world")}));
  EXPECT_FALSE(text.paragraphs[0].bullet);
  // A character Windows-1252 lacks becomes a question mark.
  EXPECT_EQ(text.paragraphs[1].runs, (std::vector<RichRun>{MakeRun("Arial", 20, "second ?")}));
  EXPECT_TRUE(text.paragraphs[1].bullet);
}

TEST_F(RtfTextDocumentTest, FilesOfCommonWordProcessorsPassThroughTheEditorWhole) {
  const char* root = std::getenv("FINOVAR_TEST_DATA");
  for (const char* name : {"wordpad.rtf", "word.rtf", "textedit.rtf"}) {
    std::ifstream in(std::string(root ? root : "tests/data") + "/richtext/" + name, std::ios::binary);
    std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RichText direct;
    ASSERT_TRUE(ReadRtf(rtf, direct)) << name;
    QTextDocument document;
    std::string error;
    ASSERT_TRUE(RtfToTextDocument(rtf, document, &error)) << name << ": " << error;
    // The file read directly is the measure: what ReadRtf finds in it must still be there after
    // the editor has held and rewritten it.
    EXPECT_EQ(Written(document), direct) << name;
  }
}

}  // namespace
