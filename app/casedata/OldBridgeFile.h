// The case in the text file of FINOVAR 4.1 (FINOVAR4.TRN): one field a line, read the way
// that version's reader did, because the insurers' programs that still write it rely on it.
//
// How the text is taken:
// - Lines end at LF; CR LF counts as one line end, as in a text-mode read.
// - A number skips white space, line ends included, then takes at most its width in
//   characters (sign included). A character field skips white space too and takes one.
//   After either, the rest of the line is dropped when it holds only blanks; anything else
//   on it is where the next field begins.
// - A text field takes its line up to its width. A line of exactly that width is whole; a
//   longer one is cut there and the rest of it is read as the next field.
#pragma once
#include "app/casedata/CBridgeCaseData.h"
#include "platform/CFile.h"

// The file's name in the data directory, and the extension that marks the format anywhere.
constexpr const char* kOldBridgeFileName = "FINOVAR4";
constexpr const char* kOldBridgeFileExtension = "TRN";

// Reads the text file from the current position of an open file into a case whose yearly
// columns exist, and ends with AnalyseLoadedData. Throws CFINOVARException with the id of
// the first refusal and a detail naming the line and the field; what was read before the
// refusal is left in the case, so callers read into a copy.
void ReadOldBridgeFile(CFile& file, CBridgeCaseData& into);
