#include "app/casedata/BridgeFileLoad.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "app/casedata/BridgeMessages.h"
#include "app/casedata/OldBridgeFile.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/Cp1252.h"

void ReadBridgeFile(CFile& file, CInternalBridgeInfo& into) {
  // The record has a fixed size: a short file is refused as a whole before any field.
  const long long start = file.GetPosition(), length = file.GetLength() - start;
  if (length < kBridgeFileSize)
    throw CFINOVARException(kMsgBadFileSize, "record at offset " + std::to_string(start) + ": " +
                                                 std::to_string(length) + " bytes (a record is " +
                                                 std::to_string(kBridgeFileSize) + ")");
  CArchive ar(&file, CArchive::load, 4096);
  try {
    into.Serialize(ar);
  } catch (const CArchiveException& e) {
    throw CFINOVARException(kMsgBadFileSize, "record at offset " + std::to_string(start) + ": " + e.Describe() +
                                                 " at offset " + std::to_string(file.GetPosition()));
  }
  ar.Close();
}

BridgeFormat BridgeFormatOfPath(const char* path) {
  const std::string_view p = path != nullptr ? path : "";
  const std::size_t dot = p.rfind('.'), folder = p.find_last_of("\\/");
  if (dot == std::string_view::npos || (folder != std::string_view::npos && dot < folder)) return kBinaryBridgeFile;
  return Cp1252CompareNoCase(p.substr(dot + 1), kOldBridgeFileExtension) == 0 ? kOldTextBridgeFile : kBinaryBridgeFile;
}

CString GetBridgeFilePath(BridgeFormat format) {
  const bool old = format == kOldTextBridgeFile;
  CFileSpec spec = AppDirectories::DataSpec();
  spec.SetParts(0, nullptr, old ? kOldBridgeFileName : "BRIDGE", old ? kOldBridgeFileExtension : "f98", TRUE);
  const char* path = spec.GetFullPath();
  return CString(path != nullptr ? path : (old ? "FINOVAR4.TRN" : "BRIDGE.F98"));
}

void OpenBridgeFile(CFile& file, const char* path) {
  CFileException openError(CFileException::none, 0, path);
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone, &openError)) {
    // A file that is not there is said to be missing, not "found but could not be opened";
    // one that is there but may not be read is the second.
    int id = openError.m_cause == CFileException::fileNotFound ? kMsgFileNotFound : kMsgFileNotOpened;
    throw CFINOVARException(id, openError.Describe());
  }
}

BOOL LoadBridgeFileFrom(const char* path, std::unique_ptr<CInternalBridgeInfo>& live, CString& error) {
  CFile file;
  try {
    OpenBridgeFile(file, path);
  } catch (const CFINOVARException& e) {
    error = FormatBridgeMessage(e.GetMessageId(), path);
    return FALSE;
  }
  // The file does not carry every member (the withdrawal years of a case without
  // withdrawals, the reserved fields): the load reads into a copy of the live case so that
  // those keep their values, and the live case takes the copy only when it was accepted.
  auto loaded = std::make_unique<CInternalBridgeInfo>();
  if (live != nullptr) loaded->CopyCaseFrom(*live);
  try {
    if (BridgeFormatOfPath(path) == kOldTextBridgeFile) ReadOldBridgeFile(file, *loaded);
    else ReadBridgeFile(file, *loaded);
    file.Close();
  } catch (const CFINOVARException& e) {
    // The user sees the message; the log says where in the file it was refused.
    std::fprintf(stderr, "FINOVAR: the bridge file %s is refused (%s)\n", path, e.Describe().c_str());
    error = FormatBridgeMessage(e.GetMessageId(), path);
    return FALSE;
  } catch (const CException&) {
    error = FormatBridgeMessage(kMsgFileNotOpened, path);
    return FALSE;
  }
  // The live object keeps its columns: controls are bound to their entries by address.
  if (live == nullptr) live = std::move(loaded);
  else live->CopyCaseFrom(*loaded);
  return TRUE;
}

BOOL LoadBridgeFile(BridgeFormat format, std::unique_ptr<CInternalBridgeInfo>& owner, CString& error) {
  CString path = GetBridgeFilePath(format);
  if (!LoadBridgeFileFrom(path, owner, error)) return FALSE;
  g_pBridgeInfo = owner.get();
  return TRUE;
}

BOOL LoadBinaryBridgeFile(std::unique_ptr<CInternalBridgeInfo>& owner, CString& error) {
  return LoadBridgeFile(kBinaryBridgeFile, owner, error);
}
