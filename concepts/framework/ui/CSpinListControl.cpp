/*
 * Lets a spin box step through text entries while its value stays the entry's index. ApplyStyle
 * loads the list and bounds and has to come before SetStoredValue, which checks an index against
 * them. The text and value conversions below keep the shown entry and the index in step.
 */
#include "concepts/framework/ui/CSpinListControl.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "concepts/framework/ui/CGridDrawingAndFormatting.h"

namespace {
// Characters the cell treats as typed text: one printable character.
bool IsPrintable(const QString& text) { return text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() != 127; }
}  // namespace

CSpinListControl::CSpinListControl(QWidget* parent) : QSpinBox(parent) {
  setRange(0, 1);
  setWrapping(true);
}

void CSpinListControl::ApplyStyle(const CGXStyle& style) {
  m_choices = CGridDrawingAndFormatting::GetChoiceList(style);
  const int last = static_cast<int>(m_choices.size()) - 1;
  const long lo = style.GetUserAttributeLong(CGXStyle::kSpinMin, 0);
  const long hi = style.GetUserAttributeLong(CGXStyle::kSpinMax, last);
  // The bounds stay inside the list, so every step shows an entry.
  const int low = static_cast<int>(lo < 0 ? 0 : (lo > last ? last : lo));
  // For two entries, bounds 0 and 9 become 0 to 1; an upper bound below the lower one collapses
  // onto it.
  const int high = static_cast<int>(hi < low ? low : (hi > last ? last : hi));
  setRange(low, high < 0 ? 0 : high);
  setWrapping(style.GetUserAttributeLong(CGXStyle::kSpinWrap, 1) != 0);
  m_nStart = static_cast<int>(style.GetUserAttributeLong(CGXStyle::kSpinStart, low));
  // The value may be the same number as before while the list is new, so the text is set again.
  lineEdit()->setText(textFromValue(value()));
}

QString CSpinListControl::StoredValue() const {
  const int i = static_cast<int>(m_choices.indexOf(text()));
  return i >= 0 ? QString::number(i) : QString();
}

void CSpinListControl::SetStoredValue(const QString& stored) {
  bool ok = false;
  const int i = stored.toInt(&ok);
  // An index outside the bounds counts as unknown, like text that is no number.
  setValue(ok && i >= minimum() && i <= maximum() ? i : m_nStart);
  lineEdit()->setText(textFromValue(value()));
}

void CSpinListControl::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // The size test also guards the reads of entries 0 and 1 below.
  if (!IsPrintable(typed) || typed[0].unicode() > 127 || m_choices.size() < 2) {
    QSpinBox::keyPressEvent(event);
    return;
  }
  const QChar c = typed[0];
  if (c == QLatin1Char(' ')) {
    setValue(value() == 0 ? 1 : 0);
  } else if (!m_choices[1].isEmpty() && c.toUpper() == m_choices[1][0].toUpper()) {
    setValue(1);
  } else if (!m_choices[0].isEmpty() && c.toUpper() == m_choices[0][0].toUpper()) {
    setValue(0);
  }
  // Any other printable key is ignored: the cell only ever shows an entry of its list.
  event->accept();
}

QString CSpinListControl::textFromValue(int value) const {
  return value >= 0 && value < m_choices.size() ? m_choices[value] : QString();
}

int CSpinListControl::valueFromText(const QString& text) const {
  const int i = static_cast<int>(m_choices.indexOf(text));
  // Text outside the list leaves the current index in place.
  return i >= 0 ? i : value();
}

QValidator::State CSpinListControl::validate(QString& input, int&) const {
  return m_choices.contains(input) ? QValidator::Acceptable : QValidator::Intermediate;
}
