/*
 * Keeps the chart's child window maximised while it is active, passes preview changes to one
 * shared recorder, and marks the document modified on close when its form has changes.
 */
#include "concepts/framework/ui/CChartFrame.h"

#include <QCloseEvent>

#include "app/core/CConceptDoc.h"
#include "forms/binders/UI_FORMSET.h"
#include "platform/qt/QtWindows.h"

namespace {
// The function-local static is created on first use and shared by all frames; while it is empty,
// OnSetPreviewMode does nothing.
std::function<void(BOOL)>& PreviewRecorder() {
  static std::function<void(BOOL)> recorder;
  return recorder;
}
}  // namespace

CChartFrame::CChartFrame(CConceptDoc* doc, QWidget* parent) : QMdiSubWindow(parent), m_pDocument(doc) {
  if (doc != nullptr) setWindowTitle(FromAnsi(doc->GetTitle().GetString()));
  // Whenever it becomes the active window it is shown maximised again.
  connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates, Qt::WindowStates now) {
    // Testing for the maximised state stops the signal that showMaximized itself raises from
    // calling it again.
    if ((now & Qt::WindowActive) && !(now & Qt::WindowMaximized)) showMaximized();
  });
}

void CChartFrame::SetPreviewRecorder(std::function<void(BOOL)> recorder) { PreviewRecorder() = std::move(recorder); }

void CChartFrame::OnSetPreviewMode(BOOL preview) {
  if (PreviewRecorder()) PreviewRecorder()(preview);
}

void CChartFrame::OnClose() {
  CConceptDoc* doc = m_pDocument;
  if (doc == nullptr || doc->m_pFormSet == nullptr || !doc->m_pFormSet->IsModified()) return;
  if (CConceptDoc::CaseNamesWithdrawalLibrary() && CConceptDoc::IsPromptFreeConcept(doc->GetConceptIndex())) return;
  doc->SetModifiedFlag(TRUE);
}

void CChartFrame::closeEvent(QCloseEvent* event) {
  OnClose();
  QMdiSubWindow::closeEvent(event);
}
