// The integer cell of the table grids (control 131): a spin within the table's bounds of
// the column that takes digits only.
#pragma once
#include <QSpinBox>

#include "forms/records/CGXStyle.h"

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
