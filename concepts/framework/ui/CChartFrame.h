// The frame of the chart template: a child window of the main window that always shows
// maximised, with the document's title in its caption. No command opens a document with
// that template, so charts are normally shown as tabs of the concept's window; this frame
// keeps the template's closing rule.
#pragma once
#include <functional>

#include <QMdiSubWindow>

#include "platform/WinTypes.h"

class CConceptDoc;

class CChartFrame : public QMdiSubWindow {
 public:
  explicit CChartFrame(CConceptDoc* doc, QWidget* parent = nullptr);

  CConceptDoc* GetDocument() const { return m_pDocument; }
  // Entering or leaving print preview: the main window records it first.
  void OnSetPreviewMode(BOOL preview);
  static void SetPreviewRecorder(std::function<void(BOOL)> recorder);
  // The closing rule: a form with changes makes the document modified, so closing asks to
  // save, unless the withdrawal-library rule keeps the concept from asking.
  void OnClose();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CConceptDoc* m_pDocument;  // the document's, not the frame's
};
