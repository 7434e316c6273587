// The composer's status dialog: a title and one static text (control 1016), shown by the
// user interface's window for dialog template 160 while the pages are composed.
#pragma once
#include <memory>

#include "concepts/framework/IllustrationHost.h"
#include "platform/CString.h"
#include "resources/resource.h"

class CIllustrationStatusDlg {
 public:
  enum { IDD = IDD_PAGE_STATUS };

  // Creates and shows the window (none when the host has none).
  void Create();
  void DestroyWindow();
  BOOL IsShown() const { return m_pWindow != nullptr; }
  void SetStatus(const char* title, const char* text);
  const CString& GetTitle() const { return m_strTitle; }
  const CString& GetStatus() const { return m_strStatus; }

 private:
  CString m_strTitle;
  CString m_strStatus;  // exchanged with control 1016
  std::unique_ptr<IIllustrationStatusWindow> m_pWindow;
};
