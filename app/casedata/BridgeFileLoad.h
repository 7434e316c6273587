// Loading a bridge file, binary or the old text one, into the case data. A load reads into
// a copy of the live object and hands the contents back only when the whole file was
// accepted, so a refused file changes nothing and what the file does not carry stays as it was.
#pragma once
#include <memory>

#include "app/casedata/CInternalBridgeInfo.h"
#include "platform/CFile.h"
#include "platform/CString.h"

constexpr long long kBridgeFileSize = 10329;

// Reads one bridge record from the start of an open file. Throws CFINOVARException with
// the id of the first refused field and a detail naming the field, its offset in the record
// and the value read; a file shorter than a record gives 61236.
void ReadBridgeFile(CFile& file, CInternalBridgeInfo& into);

// The formats of the application's bridge load.
enum BridgeFormat { kOldTextBridgeFile = 0, kBinaryBridgeFile = 1 };

// A path's format by its extension: ".TRN" (in any case) is the old text file, anything
// else the binary one.
BridgeFormat BridgeFormatOfPath(const char* path);

// The bridge file of the data directory: BRIDGE.F98, or FINOVAR4.TRN for the old text
// format (names resolve without regard to case).
CString GetBridgeFilePath(BridgeFormat format = kBinaryBridgeFile);

// Opens path for reading, or throws CFINOVARException 61204 when it is not there and 61205
// when it is there but cannot be opened.
void OpenBridgeFile(CFile& file, const char* path);

// Loads path, in the format its extension says, into live, creating it when null. TRUE on
// success; otherwise error holds the message text to show and live is as it was.
BOOL LoadBridgeFileFrom(const char* path, std::unique_ptr<CInternalBridgeInfo>& live, CString& error);

// The application's load: the data directory's bridge file of that format into the case
// data that owner holds (made by the first load); g_pBridgeInfo then points at it.
BOOL LoadBridgeFile(BridgeFormat format, std::unique_ptr<CInternalBridgeInfo>& owner, CString& error);
BOOL LoadBinaryBridgeFile(std::unique_ptr<CInternalBridgeInfo>& owner, CString& error);
