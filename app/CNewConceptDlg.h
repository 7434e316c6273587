// The File-New chooser (dialog 142): the concepts by title, the chosen one's description,
// and the Sample button when the concept has a usable sample file. OK tests the concept
// against the case before it closes.
#pragma once
#include <vector>

#include <QDialog>

#include "app/CConceptDocTemplate.h"

class QLabel;
class QListWidget;
class QPushButton;

class CNewConceptDlg : public QDialog {
 public:
  enum : UINT { IDD = 142, kIdList = 1001, kIdDescription = 1002, kIdSample = 1025 };

  CNewConceptDlg(const std::vector<CConceptDocTemplate*>& templates, QWidget* parent);

  // IDOK, IDCANCEL, kIdSample, or -1 when there is nothing to choose from (or the dialog
  // template is missing from the resource library). One concept is chosen without asking.
  int DoModal();
  // The chooser's test of a concept against the case data, with its messages.
  BOOL CheckConceptCompatibility(int conceptIndex);

  QListWidget* List() const { return m_pList; }
  QLabel* Description() const { return m_pDescription; }
  QPushButton* SampleButton() const { return m_pSample; }
  QPushButton* OkButton() const { return m_pOk; }
  QPushButton* CancelButton() const { return m_pCancel; }

  CConceptDocTemplate* m_pSelectedTemplate = nullptr;
  CString m_strSamplePath;
  int m_nConceptIndex = -1;

 private:
  BOOL BuildFromTemplate();
  void OnSelChange();
  void OnOK();
  void OnSample();
  CConceptDocTemplate* TemplateAt(int row) const;

  std::vector<CConceptDocTemplate*> m_templates;
  QListWidget* m_pList = nullptr;
  QLabel* m_pDescription = nullptr;
  QPushButton* m_pOk = nullptr;
  QPushButton* m_pCancel = nullptr;
  QPushButton* m_pSample = nullptr;
};
