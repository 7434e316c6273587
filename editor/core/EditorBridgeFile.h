// The bridge data editor's side of the bridge file: its defaults, its reader with its own
// checks and message ids, and its writer, all over the case data object the main program
// reads (app/casedata). The main program's checks, ids and defaults stay its own.
#pragma once
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "platform/CFile.h"
#include "platform/CString.h"

enum EditorMessageId {
  kEdMsgBadAge = 61206,
  kEdMsgMissingColumns = 61218,
  kEdMsgTermNotLevel = 61221,
  kEdMsgBadGender = 61222,
  kEdMsgBadClass = 61223,
  kEdMsgBadProductType = 61224,
  kEdMsgBadDBType = 61225,
  kEdMsgBadPolicyType = 61226,
  kEdMsgSingleLifeInsureds = 61227,
  kEdMsgBadInsuredAge = 61228,
  kEdMsgInsuredFace = 61231,
  kEdMsgSingleLifeMismatch = 61232,
  kEdMsgBadExempt = 61233,
  kEdMsgBadColumnMask = 61234,
  kEdMsgBadFileSize = 61235,
  // The counts the views index the record's fixed arrays with.
  kEdMsgBadBandCount = 61239,
  kEdMsgBadInsuredCount = 61240,
  kEdMsgBadYears = 61241,
  kEdMsgBadPremiumYears = 61242,
  kEdMsgNoDataDirectory = 62010,
};

// The editor mark the editor's writer puts at offset 701; the main program writes 0.
constexpr WORD kEditorMark = 255;

// The English text of an editor message id (the language libraries carry both languages);
// null for an id that is not one.
const char* GetEditorMessageText(int id);
// The text to show: from the resource handle when it has one, else the English text; an
// unknown id gives a line naming it.
CString FormatEditorMessage(int id);

// A new case of the editor: the main program's defaults with the editor's own differences
// (no disallowed concepts, unnamed insureds 2 to 5, a first premium of 1000).
void ApplyEditorDefaults(CInternalBridgeInfo& info);

// Reads a whole bridge file (exactly 10329 bytes) into info. Throws CFINOVARException with
// the editor's id of the first refused field; info is then partly filled and must be dropped.
void ReadEditorBridgeFile(const std::vector<BYTE>& bytes, CInternalBridgeInfo& info);
void ReadEditorBridgeFile(CFile& file, CInternalBridgeInfo& info);

// The record as the editor writes it: the main program's layout, the editor mark 255, and
// text fields without trailing blanks, so the main program's reader takes every file the
// editor writes.
std::vector<BYTE> WriteEditorBridgeRecord(CInternalBridgeInfo& info);
