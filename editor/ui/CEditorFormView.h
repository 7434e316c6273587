// What every form view of the editor shares: the case data it edits, the document's
// modified flag, the input colours, the logo, the focus it gives back on activation,
// the context-help ids of its controls and the refresh from the document.
#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "app/casedata/CInternalBridgeInfo.h"
#include "platform/WinTypes.h"

// A text of the language library (Windows-1252) as the widgets take it.
QString FormText(const std::string& text);
QString FormText(UINT id);
// What a control or cell shows, as the case data holds text (Windows-1252).
std::string CaseText(const QString& text);
// A control's label from the library's dialog template, or the fallback.
QString FormLabel(int dialogId, int controlId, const char* fallback);

// What the creator of a view (the main frame) hands it.
struct EditorViewContext {
  std::function<void(bool)> setModified;  // the document's modified flag
  std::function<void(DWORD)> showHelp;    // opens the help file's pop-up topic of an id
  QPixmap logo;                           // the logo bitmap; light grey is transparent
};

class CEditorFormView : public QWidget {
 public:
  CEditorFormView(CInternalBridgeInfo& data, EditorViewContext context, QWidget* parent = nullptr);

  // The one-time set-up on the first call; every call ends with the document unmodified.
  void OnInitialUpdate();
  // The document tells its views to update: redraw, and once set up, rebind the controls.
  void OnUpdate();

  // The focus inside the view is remembered when it is deactivated and given back on
  // its next activation; a focus inside a grid is remembered as the grid.
  void RememberFocus();
  void RestoreFocus();
  QWidget* RememberedFocus() const { return m_focus; }

  // The context-help id of the first child control whose rectangle holds the point, 0
  // for none.
  DWORD HelpIdAt(QPoint point) const;
  static void SetHelpId(QWidget* control, DWORD id);
  static DWORD HelpIdOf(const QWidget* control);

  CInternalBridgeInfo& Data() const { return m_data; }
  void MarkModified() const;

  // The logo's design space, scaled to the basic information form.
  static constexpr int kDesignWidth = 562;
  static constexpr int kDesignHeight = 438;
  static void SetDesignSize(QSize size) { s_designSize = size; }

 protected:
  // The first initial update's own set-up (binding grids, making special controls).
  virtual void SetUpOnce() {}
  // Binds every control to the current case data (the load direction of the exchange).
  virtual void Rebind() = 0;
  // Runs at the end of every initial update, before the modified flag is cleared.
  virtual void EveryInitialUpdate() {}
  // The transform of the design space onto the form.
  QTransform DesignTransform() const;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  bool IsSetUp() const { return m_setUp; }

 private:
  CInternalBridgeInfo& m_data;
  EditorViewContext m_context;
  QPixmap m_logo;
  QWidget* m_focus = nullptr;
  bool m_setUp = false;
  static QSize s_designSize;
};
