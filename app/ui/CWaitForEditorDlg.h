// The box the main window shows while the bridge data editor runs (template 273): it says
// to close the editor first, cannot be dismissed, and ends by itself when the editor's
// process ends, whatever code it ends with.
#pragma once
#include "app/ui/SettingsDialogs.h"
#include "forms/binders/CHStat.h"
#include "platform/ChildProcess.h"

class QTimer;

class CWaitForEditorDlg : public CSettingsDialog {
 public:
  enum : UINT { IDD = IDD_WAIT_EDITOR };
  CWaitForEditorDlg(CChildProcess& editor, QWidget* parent);
  ~CWaitForEditorDlg() override;

  // Shows the box until the editor has ended; without the template, the wait goes on
  // with the event loop running all the same. The editor's exit code, also in m_dwExitCode.
  DWORD Run();
  // How often the editor is asked whether it has ended.
  static constexpr int kPollMilliseconds = 50;

  DWORD m_dwExitCode = 0;

 protected:
  BOOL OnInitDialog() override;

 private:
  bool EditorEnded();

  CChildProcess& m_editor;
  CHStat m_text;
  QTimer* m_pTimer = nullptr;
};
