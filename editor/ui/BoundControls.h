// The editor's bound edit controls: each shows one field of the case data, writes a
// changed value straight into it after its own check (editor/core/BoundValueRules.h),
// and then tells its view through the notification callback with its id.
#pragma once
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <string>

#include "app/casedata/CPackedString.h"
#include "editor/core/BoundValueRules.h"
#include "editor/core/PackedField.h"

// What every bound control shares: its id and the view's notification.
class CBoundControl {
 public:
  using Notify = std::function<void(int id, UINT code)>;
  virtual ~CBoundControl() = default;
  void SetControlId(int id) { m_id = id; }
  int ControlId() const { return m_id; }
  void SetNotify(Notify notify) { m_notify = std::move(notify); }

 protected:
  void Send(UINT code) const {
    if (m_notify) m_notify(m_id, code);
  }

 private:
  int m_id = 0;
  Notify m_notify;
};

// The input colours: blue with white text, the button face with grey text when disabled.
void ApplyInputColours(QWidget* control);

// A byte shown as one of two strings (the first for 1), toggled by space, the first
// letters and the arrows.
class CToggleEdit : public QAbstractSpinBox, public CBoundControl {
 public:
  explicit CToggleEdit(QWidget* parent = nullptr);
  void Bind(PackedField<BYTE> field, std::string first, std::string second);
  QString text() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void stepBy(int steps) override;
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  QValidator::State validate(QString& input, int& pos) const override { return QValidator::Acceptable; }

 private:
  void Show(bool first);
  void Commit();

  PackedField<BYTE> m_field;
  std::string m_first, m_second;
};

// A 32-bit integer shown as the entry of that index.
class CBoundComboBox : public QComboBox, public CBoundControl {
 public:
  explicit CBoundComboBox(QWidget* parent = nullptr);
  void Bind(PackedField<LONG> field);

 private:
  PackedField<LONG> m_field;
  bool m_binding = false;
};

// The edit-based controls commit when they lose the focus or on Enter, and only when
// their text was edited: a field the focus passes through is not rewritten.
class CBoundLineEdit : public QLineEdit, public CBoundControl {
 public:
  explicit CBoundLineEdit(QWidget* parent = nullptr);
  // Reads the text; true when the field now holds what it shows (taken or unchanged).
  bool Commit();

 protected:
  // Takes the text into the field; false after refusing it with message.
  virtual CommitKind TakeText(const std::string& text, std::string* message) = 0;
  virtual void ShowField() = 0;
  // Whether Enter goes on to the dialog after the control's own handling.
  virtual bool PassesEnterOn() const { return true; }
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void SetShown(const std::string& text);
};

class CBoundCurrencyEdit : public CBoundLineEdit {
 public:
  using CBoundLineEdit::CBoundLineEdit;
  // Both bounds 0: every amount.
  void Bind(PackedField<double> field, double minimum = 0, double maximum = 0, std::string ownMessage = {});

 protected:
  CommitKind TakeText(const std::string& text, std::string* message) override;
  void ShowField() override;

  PackedField<double> m_field;
  double m_minimum = 0, m_maximum = 0;
  std::string m_own;
};

// A fraction shown as a percentage; the bounds are fractions.
class CBoundPercentEdit : public CBoundCurrencyEdit {
 public:
  using CBoundCurrencyEdit::CBoundCurrencyEdit;

 protected:
  CommitKind TakeText(const std::string& text, std::string* message) override;
  void ShowField() override;
};

class CSpinByteEdit : public QAbstractSpinBox, public CBoundControl {
 public:
  explicit CSpinByteEdit(QWidget* parent = nullptr);
  void Bind(PackedField<BYTE> field, int lower, int upper, std::string ownMessage = {});
  bool Commit();
  int Lower() const { return m_lower; }
  int Upper() const { return m_upper; }
  QString text() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void stepBy(int steps) override;
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  QValidator::State validate(QString& input, int& pos) const override { return QValidator::Acceptable; }

 private:
  PackedField<BYTE> m_field;
  int m_lower = 0, m_upper = 255;
  std::string m_own;
};

class CBoundTextEdit : public CBoundLineEdit {
 public:
  using CBoundLineEdit::CBoundLineEdit;
  void Bind(CPackedString* field, bool required, std::string ownMessage = {});

 protected:
  CommitKind TakeText(const std::string& text, std::string* message) override;
  void ShowField() override;

 private:
  CPackedString* m_field = nullptr;
  bool m_required = false;
  std::string m_own;
};

class CMaskEdit : public CBoundLineEdit {
 public:
  using CBoundLineEdit::CBoundLineEdit;
  void Bind(PackedField<DWORD> field, DWORD a, DWORD b, MaskMode mode, std::string ownMessage = {});

 protected:
  CommitKind TakeText(const std::string& text, std::string* message) override;
  void ShowField() override;

 private:
  PackedField<DWORD> m_field;
  DWORD m_a = 0, m_b = 0;
  MaskMode m_mode = MaskMode::kRange;
  std::string m_own;
};
