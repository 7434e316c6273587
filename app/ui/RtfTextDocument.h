// The remarks editor's text as RTF: Qt's text document on one side, our RTF reader and
// writer on the other, through the rich-text model of the core. What the model holds is
// carried (fonts, sizes, bold, italic, underline, colours; alignment, indents, tab stops,
// bullets as lists); the rest of a QTextDocument (images, tables, other list styles' numbers)
// is not part of the remarks.
#pragma once
#include <string>
#include <string_view>

class QTextDocument;

// Reads RTF into the document (replacing its contents); false and a reason when the bytes are not RTF we can read.
bool RtfToTextDocument(std::string_view rtf, QTextDocument& document, std::string* error = nullptr);
// The document as RTF (Windows-1252 text with \'hh and \u escapes); an empty document still gives a whole, empty RTF document.
std::string TextDocumentToRtf(const QTextDocument& document);
