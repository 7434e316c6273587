/*
 * Makes the dialog window behind a form view and, for concept views, paints its ground and boxes.
 * Once installed, MakeFormWindow creates and subclasses the dialog, then hangs a FormPainter on it
 * that answers its paint events through the view's OnDraw.
 */
#include "concepts/framework/ui/ConceptFormHost.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "concepts/framework/CConceptView.h"
#include "platform/qt/CPainterDC.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"

namespace {
// Paints the form's ground and boxes before the dialog's own (empty) paint.
class FormPainter : public QObject {
 public:
  // Parented to the form, so the filter is deleted with it.
  FormPainter(QWidget* form, CConceptView* view) : QObject(form), m_pView(view) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* form = static_cast<QWidget*>(watched);
    if (m_pView->GetSafeHwnd() != HandleFromWidget(form)) return false;  // the view has let go
    QPainter painter(form);
    painter.fillRect(form->rect(), BrushFromHandle(m_pView->GetPatternBrush().GetSafeHandle()));
    CPainterDC dc(&painter);
    m_pView->OnDraw(&dc);
    // Consumes the event; the dialog's own paint handler does not run afterwards.
    return true;
  }

 private:
  CConceptView* m_pView;
};

HWND MakeFormWindow(CFormView& view, HINSTANCE module, UINT id, HWND parent) {
  HWND form = CreateDialogFromResource(module, id, parent);
  if (form == nullptr) return nullptr;
  // A dialog the view cannot take over is destroyed here, so the caller gets either an attached
  // window or null.
  if (!view.SubclassWindow(form)) {
    DestroyWindow(form);
    return nullptr;
  }
  if (auto* conceptView = dynamic_cast<CConceptView*>(&view))
    if (QWidget* widget = WidgetFromHandle(form)) widget->installEventFilter(new FormPainter(widget, conceptView));
  return form;
}
}  // namespace

void InstallConceptFormHost() { SetFormWindowMaker(&MakeFormWindow); }

void ApplyConceptFormFonts(CConceptView& view) {
  HWND heading = GetDlgItem(view.GetSafeHwnd(), static_cast<int>(CConceptView::kHeadingId));
  // A form without the heading control is left as it is.
  if (QWidget* widget = WidgetFromHandle(heading)) widget->setFont(CPainterDC::MakeFont(view.GetTitleFont().GetLogFont()));
}
