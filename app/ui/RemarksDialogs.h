// The remarks' Paragraph (template 143) and Tabs (template 145) dialogs, on a small base
// with context help: the caption's "?" button, F1 and a click in help mode ask for the
// control's topic as a pop-up, a right click asks for it as a context menu.
#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

#include "app/core/Measurement.h"
#include "app/core/RemarksFormat.h"
#include "platform/CString.h"
#include "platform/qt/QtWindows.h"
#include "platform/win/WinUser.h"
#include "resources/resource.h"

class QDialog;

class CHelpDialog {
 public:
  struct HelpPair {
    int controlId;
    DWORD helpId;
  };
  enum class HelpRequest { kPopup, kContextMenu };
  // Who shows a topic: the program's help window (none yet: a request then shows nothing),
  // or a test that records what was asked.
  using HelpHandler = std::function<void(const CString& helpFile, DWORD helpId, HelpRequest request)>;
  static void SetHelpHandler(HelpHandler handler);

  CHelpDialog(UINT idd, QWidget* parent);
  virtual ~CHelpDialog();
  CHelpDialog(const CHelpDialog&) = delete;
  CHelpDialog& operator=(const CHelpDialog&) = delete;

  // IDOK or IDCANCEL; -1 when the template cannot be had from the resource library.
  int DoModal();
  // The dialog being shown, if any (tests drive it from inside its modal loop).
  static CHelpDialog* Active();
  QDialog* Dialog() const { return m_pDialog; }
  QPushButton* OkButton() const { return m_pOk; }
  QPushButton* CancelButton() const { return m_pCancel; }

  // The help of one of the dialog's controls (or of the dialog itself): FALSE when it has none.
  BOOL OnHelp(QWidget* control, HelpRequest request);
  virtual const std::vector<HelpPair>& HelpIds() const = 0;

 protected:
  // The dialog is made from its template: fill the controls.
  virtual BOOL OnInitDialog() = 0;
  virtual void OnOK() = 0;
  template <class Widget>
  Widget* Item(int id) const;
  void Accept();

 private:
  BOOL Create();

  UINT m_nIDD;
  QWidget* m_pParent;
  HWND m_hWnd = nullptr;
  QDialog* m_pDialog = nullptr;
  QPushButton* m_pOk = nullptr;
  QPushButton* m_pCancel = nullptr;
};

// Alignment and the three indents of the selected paragraphs, limited to 22 inches either way.
class CParaFormatDlg : public CHelpDialog {
 public:
  enum : UINT { IDD = IDD_PARAGRAPH };
  CParaFormatDlg(const ParaFormat& pf, int wordWrap, QWidget* parent);

  // In: the selection's format; out (after OK): what to apply, with the mask of what was given.
  ParaFormat m_pf;
  int m_nAlignment = -1;  // -1 mixed, 0 left, 1 right, 2 center
  int m_nLeft = kTwipsNotGiven;
  int m_nRight = kTwipsNotGiven;
  int m_nFirst = kTwipsNotGiven;
  int m_nWordWrap;  // the view's mode; the alignment is offered only while it wraps

  QComboBox* Alignment() const { return Item<QComboBox>(IDC_ALIGNMENT); }
  QLineEdit* LeftEdit() const { return Item<QLineEdit>(IDC_INDENT_LEFT); }
  QLineEdit* RightEdit() const { return Item<QLineEdit>(IDC_INDENT_RIGHT); }
  QLineEdit* FirstLineEdit() const { return Item<QLineEdit>(IDC_INDENT_FIRST); }
  QLabel* AlignmentLabel() const { return Item<QLabel>(IDC_ALIGNMENT_LABEL); }
  const std::vector<HelpPair>& HelpIds() const override;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// The tab stops of the selected paragraphs: at most 32, from 0 to 22 inches.
class CFormatTabDlg : public CHelpDialog {
 public:
  enum : UINT { IDD = IDD_TABS };
  CFormatTabDlg(const ParaFormat& pf, QWidget* parent);

  // In: the selection's format; out (after OK): the stops with the tab-stops mask alone.
  ParaFormat m_pf;
  TabStopList m_tabs;

  QComboBox* Combo() const { return Item<QComboBox>(IDC_TAB_POSITION); }
  QPushButton* SetButton() const { return Item<QPushButton>(IDC_TAB_SET); }
  QPushButton* ClearButton() const { return Item<QPushButton>(IDC_TAB_CLEAR); }
  QPushButton* ClearAllButton() const { return Item<QPushButton>(IDC_TAB_CLEAR_ALL); }
  const std::vector<HelpPair>& HelpIds() const override;

  // The buttons; Set is FALSE when the typed text gave no stop (its message was shown).
  BOOL OnSet();
  void OnClear();
  void OnClearAll();

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void Refill(const QString& text);
  void UpdateButtons();
};

template <class Widget>
Widget* CHelpDialog::Item(int id) const {
  HWND item = m_hWnd != nullptr ? GetDlgItem(m_hWnd, id) : nullptr;
  return item != nullptr ? dynamic_cast<Widget*>(WidgetFromHandle(item)) : nullptr;
}
