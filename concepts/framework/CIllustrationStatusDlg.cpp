/*
 * Stores the status title and text at every SetStatus, but passes them to the window only while
 * Create has given one.
 */
#include "concepts/framework/CIllustrationStatusDlg.h"

void CIllustrationStatusDlg::Create() { m_pWindow = GetIllustrationHost().CreateStatusWindow(); }

void CIllustrationStatusDlg::DestroyWindow() { m_pWindow.reset(); }

void CIllustrationStatusDlg::SetStatus(const char* title, const char* text) {
  m_strTitle = title;
  m_strStatus = text;
  if (m_pWindow) m_pWindow->SetStatus(m_strTitle.ToStdString(), m_strStatus.ToStdString());
}
