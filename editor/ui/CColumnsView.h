// The columns tab: the projection years, the premium-paying years, the column mask and
// the twelve yearly columns, with the edit commands over a block of cells.
#pragma once
#include <functional>
#include <memory>

#include "editor/core/ColumnsRules.h"
#include "editor/ui/BoundControls.h"
#include "editor/ui/CBridgeGrid.h"
#include "editor/ui/CEditorFormView.h"

class CColumnsGrid : public CBridgeGrid {
 public:
  CColumnsGrid(CInternalBridgeInfo& data, ColumnsEditor& editor, QWidget* parent = nullptr);
  bool StoreCell(int row, int column, const QString& text) override;
  QString LoadCell(int row, int column) const override;
  CellStyle GetColumnStyle(int column) const override;
  CellStyle GetCellStyle(int row, int column) const override;
  void InitStyles() override;
  int ColumnCount() const override { return kYearColumns; }
  QString HeaderText(int column) const override;
  QColor HeaderColour(int column) const override;
  QString HeaderTip(int column) const override;
  // After every change the grid takes (the premium-paying years may have moved).
  std::function<void()> afterChange;

 private:
  CInternalBridgeInfo& m_data;
  ColumnsEditor& m_editor;
  CellStyle m_value, m_absent;
};

class CColumnsView : public CEditorFormView {
 public:
  CColumnsView(CInternalBridgeInfo& data, EditorViewContext context, QWidget* parent = nullptr);

  CMaskEdit* Mask() const { return m_mask; }
  CSpinByteEdit* Years() const { return m_years; }
  CSpinByteEdit* PremiumYears() const { return m_premiumYears; }
  CColumnsGrid* Grid() const { return m_grid; }

  void OnYearsChanged();
  // The age has changed: the year spins take their new ranges.
  void RefreshYearRanges();
  // Clicking the header of data column c.
  void OnHeaderClicked(int column);

  // The edit commands: enabled only while the focus is in the grid.
  bool CanCopy() const;
  bool CanPaste() const;
  bool CanUndo() const;
  void Copy();
  void Cut();
  void Paste();
  void Undo();

 protected:
  void SetUpOnce() override;
  void Rebind() override;

 private:
  void ApplyColumnMask();
  void AfterTableChange();
  void OnPremiumYearsChanged();
  void OnNotify(int id, UINT code);
  bool FocusInGrid() const;
  // The selected block, rows and columns from 0; false when nothing is selected.
  bool Selection(int* top, int* left, int* bottom, int* right) const;

  ColumnsEditor m_editor;
  CMaskEdit* m_mask;
  CSpinByteEdit* m_years;
  CSpinByteEdit* m_premiumYears;
  CColumnsGrid* m_grid;
  BYTE m_acceptedPremiumYears = 0;
};

std::unique_ptr<CColumnsView> MakeColumnsView(CInternalBridgeInfo& data, EditorViewContext context,
                                              QWidget* parent = nullptr);
