/*
 * Carries the life cycle the form views share: set up and bind once, bind again when the document
 * updates, and report edits through the setModified callback. It also paints the logo scaled from
 * the design space, keeps the focused control for the next activation, and finds the help id for
 * F1 in a property set on the controls. Either callback of the context may be empty and is then
 * skipped.
 */
#include "editor/ui/CEditorFormView.h"

#include <QApplication>
#include <QBitmap>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>

#include "editor/core/ViewTexts.h"
#include "editor/ui/CBridgeGrid.h"
#include "platform/Cp1252.h"

QSize CEditorFormView::s_designSize;

CEditorFormView::CEditorFormView(CInternalBridgeInfo& data, EditorViewContext context, QWidget* parent)
    : QWidget(parent), m_data(data), m_context(std::move(context)) {
  if (!m_context.logo.isNull()) {
    m_logo = m_context.logo;
    m_logo.setMask(m_logo.createMaskFromColor(QColor(0xC0, 0xC0, 0xC0)));
  }
}

// Later calls skip the binding and run just EveryInitialUpdate; changed case data reaches the
// controls through OnUpdate. The modified flag is cleared last because set-up and binding may have
// raised it.
void CEditorFormView::OnInitialUpdate() {
  if (!m_setUp) {
    SetUpOnce();
    Rebind();
    m_setUp = true;
  }
  EveryInitialUpdate();
  if (m_context.setModified) m_context.setModified(false);
}

void CEditorFormView::OnUpdate() {
  update();
  if (m_setUp) Rebind();
}

void CEditorFormView::MarkModified() const {
  if (m_context.setModified) m_context.setModified(true);
}

// A focus outside the view leaves the remembered one as it was. The walk goes on up to the view,
// so a grid replaces the cell editor inside it, which may be gone by the next activation.
void CEditorFormView::RememberFocus() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || !isAncestorOf(focus)) return;
  for (QWidget* w = focus; w != nullptr && w != this; w = w->parentWidget())
    if (dynamic_cast<CBridgeGrid*>(w) != nullptr) focus = w;
  m_focus = focus;
}

void CEditorFormView::RestoreFocus() {
  if (m_focus != nullptr && isAncestorOf(m_focus)) m_focus->setFocus(Qt::OtherFocusReason);
}

QString FormText(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }
QString FormText(UINT id) { return FormText(ViewText(id)); }
std::string CaseText(const QString& text) { return Utf8ToCp1252(text.toStdString()); }
QString FormLabel(int dialogId, int controlId, const char* fallback) {
  return FormText(ViewLabel(dialogId, controlId, fallback));
}

void CEditorFormView::SetHelpId(QWidget* control, DWORD id) { control->setProperty("editorHelpId", id); }

// A control without an id has no such property, and the invalid value converts to 0, which stands
// for no help.
DWORD CEditorFormView::HelpIdOf(const QWidget* control) {
  return control->property("editorHelpId").value<DWORD>();
}

DWORD CEditorFormView::HelpIdAt(QPoint point) const {
  for (QObject* child : children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control != nullptr && control->geometry().contains(point) && HelpIdOf(control) != 0)
      return HelpIdOf(control);
  }
  return 0;
}

// Until a valid design size is set, a form scales by its own size: 787 x 613 gives factors of
// about 1.40 both ways, which puts the logo's corner (10, 10) near (14, 14).
QTransform CEditorFormView::DesignTransform() const {
  QSize design = s_designSize.isValid() ? s_designSize : size();
  QTransform t;
  t.scale(design.width() / double(kDesignWidth), design.height() / double(kDesignHeight));
  return t;
}

void CEditorFormView::paintEvent(QPaintEvent*) {
  if (m_logo.isNull()) return;
  QPainter painter(this);
  painter.setTransform(DesignTransform());
  painter.drawPixmap(QPoint(10, 10), m_logo);
}

bool CEditorFormView::event(QEvent* event) {
  // F1 asks for the pop-up topic of the control that has the focus, else of the control
  // under the pointer.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    DWORD id = 0;
    // The nearest widget with an id answers, so a focus deep inside a control still finds that
    // control's topic. F1 counts as handled even when no id is found.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != this && id == 0; w = w->parentWidget())
      id = HelpIdOf(w);
    if (id == 0) id = HelpIdAt(mapFromGlobal(QCursor::pos()));
    if (id != 0 && m_context.showHelp) m_context.showHelp(id);
    return true;
  }
  return QWidget::event(event);
}
