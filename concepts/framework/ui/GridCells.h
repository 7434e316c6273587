// The two cell controls every table grid registers, and the grid's formatting of shown
// values. CSpinListControl steps through a two-entry choice list and stores the index of
// the entry shown; CGXSpinInteger is an integer spin that takes digits only. The shown text
// of a cell follows its style: a percentage with its places and a percent sign, a choice by
// its text, an amount in dollars.
#pragma once
#include <QSpinBox>
#include <QString>
#include <QStringList>

#include "forms/records/CGXStyle.h"

class CSpinListControl : public QSpinBox {
 public:
  static constexpr WORD kControlId = CGXStyle::kControlSpinList;
  static constexpr const char* kName = "Spin List Control";

  explicit CSpinListControl(QWidget* parent = nullptr);
  // The choice list of a style ("first\nsecond"), its bounds, wrapping and start value.
  void ApplyStyle(const CGXStyle& style);
  const QStringList& Choices() const { return m_choices; }
  // What the cell stores: the index of the entry shown ("%d"), empty when the text shown
  // is not in the list.
  QString StoredValue() const;
  // Shows the entry of a stored index; an empty or unknown one shows the start value.
  void SetStoredValue(const QString& value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QString textFromValue(int value) const override;
  int valueFromText(const QString& text) const override;
  QValidator::State validate(QString& input, int& pos) const override;

 private:
  QStringList m_choices;
  int m_nStart = 0;
};

class CGXSpinInteger : public QSpinBox {
 public:
  static constexpr WORD kControlId = CGXStyle::kControlSpinInteger;
  static constexpr const char* kName = "Grid Spin Integer Control";

  explicit CGXSpinInteger(QWidget* parent = nullptr);
  void ApplyStyle(const CGXStyle& style);

 protected:
  // Digits and keys that type nothing pass; any other printable character is ignored.
  void keyPressEvent(QKeyEvent* event) override;
};

// What a cell of this style shows.
QString CellDisplayText(const CGXStyle& style);
// Entry i of a style's choice list; empty past its end.
QString ChoiceText(const CGXStyle& style, int i);
