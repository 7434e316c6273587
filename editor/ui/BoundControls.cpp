/*
 * Implements the controls that edit case fields in place. Bind ties a control to a field and shows
 * its value; Commit later reads the text back, has it checked, stores it and sends VN_CHANGED, in
 * that order, so that a handler finds the new value in the case. CBoundLineEdit owns this sequence
 * and leaves parsing and display to its derived classes through TakeText and ShowField, while the
 * toggle, the spin edit and the combo carry their own. Leaving a text control or pressing Enter in
 * it leads to Commit; the combo stores as soon as its index changes.
 */
#include "editor/ui/BoundControls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>

#include "platform/Cp1252.h"

namespace {
// Case strings are Windows-1252 and Qt's are Unicode; both helpers go through UTF-8. Comparisons
// with the toggle strings and the commit rules work on the Windows-1252 side.
QString FromCase(const std::string& bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }
std::string ToCase(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

bool IsEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// Shows a refusal and gives the control the focus back with its whole text selected.
void RefuseIn(QWidget* control, QLineEdit* edit, const std::string& message) {
  // The callback holds plain pointers, so both widgets must still exist when it runs. They differ
  // for a spin box, where the focus goes to the box and the selection to its inner edit.
  CommitGuard::Refuse(message, [control, edit] {
    control->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  });
}
}  // namespace

void ApplyInputColours(QWidget* control) {
  QPalette palette = control->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, QColor(0, 0, 255));
    palette.setColor(group, QPalette::Text, Qt::white);
  }
  palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Button));
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  control->setPalette(palette);
}

// ---- CToggleEdit ----

CToggleEdit::CToggleEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setWrapping(true);
  ApplyInputColours(this);
}

void CToggleEdit::Bind(PackedField<BYTE> field, std::string first, std::string second) {
  m_field = field;
  m_first = std::move(first);
  m_second = std::move(second);
  // From here on the text shown is the control's whole state, so the two strings must differ. A
  // byte above 1 shows as the first string and becomes 1 at the next Commit.
  lineEdit()->setText(FromCase(m_field.Get() != 0 ? m_first : m_second));
}

QString CToggleEdit::text() const { return lineEdit()->text(); }

void CToggleEdit::Show(bool first) {
  lineEdit()->setText(FromCase(first ? m_first : m_second));
  lineEdit()->selectAll();
  // Stored at once, unlike the line edits, which wait for Enter or the loss of focus.
  Commit();
}

void CToggleEdit::Commit() {
  if (!m_field.IsBound()) return;
  BYTE value = ToCase(text()) == m_first ? 1 : 0;
  // Without this, merely passing the focus through would report a change.
  if (value == m_field.Get()) return;
  m_field.Set(value);
  Send(VN_CHANGED);
}

void CToggleEdit::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event)) {
    Send(VN_ENTER);
    Commit();
    event->ignore();  // the dialog's default button still sees it
    return;
  }
  const QString typed = event->text();
  // Characters 32 to 127 stop here whether or not ToggleKey picks a string; passed on, they would
  // be typed into the text, which Commit compares with m_first.
  if (typed.size() == 1 && typed[0].unicode() < 128 && typed[0].unicode() >= 32) {
    bool showsFirst = ToCase(text()) == m_first;
    if (std::optional<bool> first = ToggleKey(static_cast<unsigned char>(typed[0].unicode()), event->count(),
                                              m_first, m_second, showsFirst))
      Show(*first);
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void CToggleEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  // A message box takes the focus itself; committing then could raise a second refusal on top of
  // the first.
  if (!CommitGuard::MessageShowing()) Commit();
}

void CToggleEdit::stepBy(int steps) {
  // With two strings an even count ends where it began: 1 and -1 flip the text, while the 10 steps
  // of Page Up leave it alone.
  if (steps % 2 != 0) Show(ToCase(text()) != m_first);
}

// ---- CBoundComboBox ----

CBoundComboBox::CBoundComboBox(QWidget* parent) : QComboBox(parent) {
  ApplyInputColours(this);
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Adding the first entry to an empty combo selects it and emits this signal, so filling the
    // list before Bind relies on the IsBound test. A negative index means that no entry is
    // selected.
    if (m_binding || !m_field.IsBound() || index < 0 || index == m_field.Get()) return;
    m_field.Set(index);
    Send(VN_CHANGED);
  });
}

void CBoundComboBox::Bind(PackedField<LONG> field) {
  m_field = field;
  // setCurrentIndex emits its signal before it returns; the flag keeps a rebind from being taken
  // for a user's choice.
  m_binding = true;
  setCurrentIndex(static_cast<int>(m_field.Get()));
  m_binding = false;
}

// ---- CBoundLineEdit ----

CBoundLineEdit::CBoundLineEdit(QWidget* parent) : QLineEdit(parent) { ApplyInputColours(this); }

void CBoundLineEdit::SetShown(const std::string& text) {
  setText(FromCase(text));
  // Commit goes by this flag, so text put in by the program counts as unedited.
  setModified(false);
}

bool CBoundLineEdit::Commit() {
  if (!isModified()) return true;
  std::string message;
  CommitKind kind = TakeText(ToCase(QLineEdit::text()), &message);
  // The refused text stays in place and stays marked as modified, so the next Commit checks it
  // again.
  if (kind == CommitKind::kRefused) {
    RefuseIn(this, this, message);
    return false;
  }
  // Done for unchanged values too, which brings the typed text into the standard format. It also
  // clears the modified flag before the notification, so a handler that moves the focus does not
  // cause a second commit.
  ShowField();
  if (kind == CommitKind::kTaken) Send(VN_CHANGED);
  return true;
}

void CBoundLineEdit::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event)) {
    // The value is stored before the view hears of Enter, and a refusal suppresses VN_ENTER.
    if (Commit()) Send(VN_ENTER);
    if (PassesEnterOn()) event->ignore();
    else event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CBoundLineEdit::focusOutEvent(QFocusEvent* event) {
  // The edit lets go of its selection first: a refusal selects the text again.
  deselect();
  QLineEdit::focusOutEvent(event);
  if (!CommitGuard::MessageShowing()) Commit();
}

// ---- CBoundCurrencyEdit and CBoundPercentEdit ----

void CBoundCurrencyEdit::Bind(PackedField<double> field, double minimum, double maximum, std::string ownMessage) {
  m_field = field;
  m_minimum = minimum;
  m_maximum = maximum;
  m_own = std::move(ownMessage);
  // CBoundPercentEdit uses this Bind as well; the virtual ShowField makes it print a percentage
  // there. The field must be set first, since ShowField reads it.
  ShowField();
}

CommitKind CBoundCurrencyEdit::TakeText(const std::string& text, std::string* message) {
  CommitResult<double> r = CommitCurrency(text, m_field.Get(), m_minimum, m_maximum, m_own);
  if (r.kind == CommitKind::kTaken) m_field.Set(r.value);
  *message = r.message;
  return r.kind;
}

void CBoundCurrencyEdit::ShowField() { SetShown(FormatCurrencyField(m_field.Get())); }

CommitKind CBoundPercentEdit::TakeText(const std::string& text, std::string* message) {
  CommitResult<double> r = CommitPercent(text, m_field.Get(), m_minimum, m_maximum, m_own);
  if (r.kind == CommitKind::kTaken) m_field.Set(r.value);
  *message = r.message;
  return r.kind;
}

void CBoundPercentEdit::ShowField() { SetShown(FormatPercentField(m_field.Get())); }

// ---- CSpinByteEdit ----

CSpinByteEdit::CSpinByteEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setWrapping(true);
  ApplyInputColours(this);
}

void CSpinByteEdit::Bind(PackedField<BYTE> field, int lower, int upper, std::string ownMessage) {
  m_field = field;
  m_lower = lower;
  m_upper = upper;
  m_own = std::move(ownMessage);
  // The range is not applied to the stored byte: a value outside it is shown as it is until the
  // user edits it.
  lineEdit()->setText(QString::number(m_field.Get()));
  lineEdit()->setModified(false);
}

QString CSpinByteEdit::text() const { return lineEdit()->text(); }

bool CSpinByteEdit::Commit() {
  if (!m_field.IsBound() || !lineEdit()->isModified()) return true;
  CommitResult<BYTE> r = CommitSpinByte(ToCase(text()), m_field.Get(), m_lower, m_upper, m_own);
  if (r.kind == CommitKind::kRefused) {
    RefuseIn(this, lineEdit(), r.message);
    return false;
  }
  if (r.kind == CommitKind::kTaken) m_field.Set(r.value);
  lineEdit()->setText(QString::number(m_field.Get()));
  lineEdit()->setModified(false);
  if (r.kind == CommitKind::kTaken) Send(VN_CHANGED);
  return true;
}

void CSpinByteEdit::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event)) {
    if (Commit()) Send(VN_ENTER);
    event->accept();  // never the dialog's default button
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void CSpinByteEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  if (!CommitGuard::MessageShowing()) Commit();
}

void CSpinByteEdit::stepBy(int steps) {
  // The buddy steps from the number shown, within its range, wrapping round.
  std::optional<long long> shown = ParseWholeNumber(ToCase(text()));
  // Text that is no number steps from the stored value instead.
  long long value = shown ? *shown : m_field.Get();
  // Counts both ends, so 0 to 99 gives 100. The upper bound must not lie below the lower one, or
  // the remainder would have no valid divisor.
  long long span = m_upper - m_lower + 1;
  // The remainder of a negative number is negative in C++, hence the added span. In 0 to 99,
  // stepping up from 99 gives 100 % 100 = 0, and stepping down from 0 gives (-1 + 100) % 100 = 99.
  value = m_lower + (((value - m_lower + steps) % span) + span) % span;
  lineEdit()->setText(QString::number(value));
  // setText clears the flag; unless it is set again, Commit would skip the stepped value. The
  // field itself changes only at that Commit.
  lineEdit()->setModified(true);
  lineEdit()->selectAll();
}

// ---- CBoundTextEdit ----

void CBoundTextEdit::Bind(CPackedString* field, bool required, std::string ownMessage) {
  // A plain pointer into the case, not owned: the string must outlive the binding.
  m_field = field;
  m_required = required;
  m_own = std::move(ownMessage);
  ShowField();
}

CommitKind CBoundTextEdit::TakeText(const std::string& text, std::string* message) {
  if (m_field == nullptr) return CommitKind::kUnchanged;
  CommitResult<std::string> r = CommitText(text, m_field->GetString(), m_required, m_own);
  if (r.kind == CommitKind::kTaken) *m_field = r.value.c_str();
  *message = r.message;
  return r.kind;
}

void CBoundTextEdit::ShowField() { SetShown(m_field != nullptr ? m_field->GetString() : ""); }

// ---- CMaskEdit ----

void CMaskEdit::Bind(PackedField<DWORD> field, DWORD a, DWORD b, MaskMode mode, std::string ownMessage) {
  m_field = field;
  m_a = a;
  m_b = b;
  m_mode = mode;
  m_own = std::move(ownMessage);
  ShowField();
}

CommitKind CMaskEdit::TakeText(const std::string& text, std::string* message) {
  CommitResult<DWORD> r = CommitMask(text, m_field.Get(), m_a, m_b, m_mode, m_own);
  if (r.kind == CommitKind::kTaken) m_field.Set(r.value);
  *message = r.message;
  return r.kind;
}

// Decimal and unsigned: a mask with all 32 bits set reads 4294967295.
void CMaskEdit::ShowField() { SetShown(std::to_string(m_field.Get())); }
