// Loading the binary bridge file into the case data. A load reads into a copy of the live
// object and hands the contents back only when the whole file was accepted, so a refused
// file changes nothing and what the file does not carry stays as it was.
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

// The bridge file of the data directory: BRIDGE.F98 (names resolve without regard to case).
CString GetBridgeFilePath();

// Loads path into live, creating it when null. TRUE on success; otherwise error holds the
// message text to show and live is as it was.
BOOL LoadBridgeFileFrom(const char* path, std::unique_ptr<CInternalBridgeInfo>& live, CString& error);

// The application's binary load: the data directory's bridge file into the case data that
// owner holds (made by the first load); g_pBridgeInfo then points at it.
BOOL LoadBinaryBridgeFile(std::unique_ptr<CInternalBridgeInfo>& owner, CString& error);
