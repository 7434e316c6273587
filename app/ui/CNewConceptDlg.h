// The File-New chooser (dialog 142 of the resource library): the concepts by title, the
// chosen one's description, and the Sample button when the concept has a usable sample
// file. OK tests the concept against the case before it closes.
#pragma once
#include <vector>

#include "app/core/CConceptDocTemplate.h"
#include "platform/win/WinUser.h"
#include "resources/resource.h"

class QDialog;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

class CNewConceptDlg {
 public:
  enum : UINT { IDD = IDD_NEW_CONCEPT };

  CNewConceptDlg(const std::vector<CConceptDocTemplate*>& templates, QWidget* parent);
  ~CNewConceptDlg();
  CNewConceptDlg(const CNewConceptDlg&) = delete;
  CNewConceptDlg& operator=(const CNewConceptDlg&) = delete;

  // IDOK, IDCANCEL, IDC_SAMPLE, or -1 when there is nothing to choose from (or the dialog
  // cannot be made from the resource library). One concept is chosen without asking.
  int DoModal();
  // The chooser's test of a concept against the case data, with its messages.
  BOOL CheckConceptCompatibility(int conceptIndex);
  // F1: the help topic of the chosen concept.
  void OnHelp();

  // The chooser being shown, if any (tests and the start-up benchmark look for it).
  static CNewConceptDlg* Active();
  QDialog* Dialog() const { return m_pDialog; }
  QListWidget* List() const { return m_pList; }
  QLabel* Description() const { return m_pDescription; }
  QPushButton* SampleButton() const { return m_pSample; }
  QPushButton* OkButton() const { return m_pOk; }
  QPushButton* CancelButton() const { return m_pCancel; }

  CConceptDocTemplate* m_pSelectedTemplate = nullptr;
  CString m_strSamplePath;
  int m_nConceptIndex = -1;

 private:
  BOOL Create();
  void OnSelChange();
  void OnOK();
  void OnSample();
  CConceptDocTemplate* TemplateAt(int row) const;

  std::vector<CConceptDocTemplate*> m_templates;
  QWidget* m_pParent;
  HWND m_hWnd = nullptr;
  QDialog* m_pDialog = nullptr;
  QListWidget* m_pList = nullptr;
  QLabel* m_pDescription = nullptr;
  QPushButton* m_pOk = nullptr;
  QPushButton* m_pCancel = nullptr;
  QPushButton* m_pSample = nullptr;
};
