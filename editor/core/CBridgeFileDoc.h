// The editor's single document: the case data it edits, its load (into a fresh object that
// replaces the current one only when the reader took the whole file) and its save, always
// to the bridge file of the main program's data directory, written beside it and renamed
// over it only when complete.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "platform/CString.h"
#include "platform/win/GdiHandles.h"

class CBridgeFileDoc {
 public:
  enum OpenResult {
    kOpened,   // the file is the document now
    kRefused,  // the reader refused it: its message was shown, the case data stayed
    kNotRead,  // it could not be opened or read: the caller reports the failed open
  };

  CBridgeFileDoc();
  ~CBridgeFileDoc();
  CBridgeFileDoc(const CBridgeFileDoc&) = delete;
  CBridgeFileDoc& operator=(const CBridgeFileDoc&) = delete;

  // A new default case (File New and the plain start).
  BOOL OnNewDocument();
  // Loads path. A refused file leaves the case data as it was (default case data when
  // there was none) and the document keeps its name: it is not opened.
  OpenResult OnOpenDocument(const char* path);
  // Save (command 57603) and the save of the prompt when the document closes: both write
  // the fixed target. FALSE when nothing was saved (the target is unknown or the write failed).
  BOOL OnFileSave();
  BOOL DoFileSave() { return OnFileSave(); }
  // The bridge file of the main program's data directory; FALSE when its "Path" cannot be read.
  static BOOL GetSaveTarget(CString& target);
  // Writes the case data to path; a failure leaves the old file as it was and says so.
  BOOL OnSaveDocument(const char* path);

  CInternalBridgeInfo* GetCaseData() const { return m_pCaseData.get(); }
  BOOL IsModified() const { return m_bModified; }
  void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
  const CString& GetPathName() const { return m_strPathName; }
  // The file's name for the title ("Untitled" before the first load or save).
  CString GetTitle() const;

  // Each view registers how it rebinds to the case data; UpdateAllViews runs them in order.
  void AddView(std::function<void()> onUpdate) { m_views.push_back(std::move(onUpdate)); }
  void UpdateAllViews();
  // Told the path of every file opened or saved (the recent-file list).
  std::function<void(const CString&)> m_onPathUsed;

  HBRUSH m_hInputBrush = nullptr;     // enabled input fields: blue
  HBRUSH m_hDisabledBrush = nullptr;  // disabled input fields: the button face

 private:
  std::unique_ptr<CInternalBridgeInfo> NewCase() const;
  void TakeCase(std::unique_ptr<CInternalBridgeInfo> next);

  std::unique_ptr<CInternalBridgeInfo> m_pCaseData;
  BOOL m_bModified = FALSE;
  CString m_strPathName;
  std::vector<std::function<void()>> m_views;
};
