/*
 * Keeps an integer spin cell within the bounds a style gives and drops typed characters that are
 * not digits.
 */
#include "concepts/framework/ui/CGXSpinInteger.h"

#include <QKeyEvent>

namespace {
// Characters the cell treats as typed text: one printable character.
bool IsPrintable(const QString& text) { return text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() != 127; }
}  // namespace

CGXSpinInteger::CGXSpinInteger(QWidget* parent) : QSpinBox(parent) {
  setRange(0, 9999);
  setWrapping(true);
}

void CGXSpinInteger::ApplyStyle(const CGXStyle& style) {
  const long lo = style.GetUserAttributeLong(CGXStyle::kSpinMin, 0);
  // Reversed bounds collapse onto the lower one: 5 and 3 leave the spin fixed at 5.
  const long hi = style.GetUserAttributeLong(CGXStyle::kSpinMax, 9999);
  setRange(static_cast<int>(lo), static_cast<int>(hi < lo ? lo : hi));
  setWrapping(style.GetUserAttributeLong(CGXStyle::kSpinWrap, 1) != 0);
}

void CGXSpinInteger::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // Backspace, arrows and control combinations carry no printable character, so they still reach
  // the spin.
  if (IsPrintable(typed) && !typed[0].isDigit()) {
    event->accept();
    return;
  }
  QSpinBox::keyPressEvent(event);
}
