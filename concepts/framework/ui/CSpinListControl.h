// The choice cell of the table grids (control 129): a spin that steps through a two-entry
// choice list and stores the index of the entry shown. Space toggles between the two; a
// letter picks the entry it begins (the second tried first); other printable keys do nothing.
#pragma once
#include <QSpinBox>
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
