// The grid base of the editor: a table view over the case data that keeps no values of
// its own. Every data cell is read from the case data when drawn (LoadCell) and every
// edited cell is written back at once (StoreCell); a store marks the document modified.
#pragma once
#include <QColor>
#include <QString>
#include <QTableView>
#include <functional>
#include <memory>

#include "editor/core/GridRules.h"

class CBridgeGridModel;

class CBridgeGrid : public QTableView {
 public:
  explicit CBridgeGrid(QWidget* parent = nullptr);
  ~CBridgeGrid() override;

  // The view's set-up once it holds the grid: the modified mark, the styles, and no
  // selecting or dragging of cells.
  void SetupGrid(std::function<void()> markModified);

  // The data rows shown; the views keep it at their count of entries.
  void SetRowCount(int rows);
  int RowCount() const { return m_rows; }
  // Redraws every cell from the case data.
  void Refresh();
  // As wide as its row headers and columns, so that no empty strip shows beside them.
  void FitWidthToColumns();

  // Row and column count from 0 (data cells only). StoreCell returns false when it
  // refuses the text (it has shown why); the cell then keeps its value.
  virtual bool StoreCell(int row, int column, const QString& text) = 0;
  virtual QString LoadCell(int row, int column) const = 0;
  virtual CellStyle GetColumnStyle(int column) const = 0;
  virtual void InitStyles() = 0;
  virtual int ColumnCount() const = 0;
  virtual QString HeaderText(int column) const = 0;
  // The header's text colour (invalid: the kit's own) and tool tip of a data column.
  virtual QColor HeaderColour(int column) const { return {}; }
  virtual QString HeaderTip(int column) const { return {}; }
  // The style of one cell; by default its column's.
  virtual CellStyle GetCellStyle(int row, int column) const { return GetColumnStyle(column); }

  // The base style every column style starts from.
  const CellStyle& BaseStyle() const { return m_baseStyle; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  // A refused cell keeps its editor open with the text typed, selected.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  friend class CBridgeGridModel;
  friend class CBridgeGridDelegate;
  void MarkModified() const {
    if (m_markModified) m_markModified();
  }

  CellStyle m_baseStyle;
  QPersistentModelIndex m_refusedAt;  // the cell whose text StoreCell refused
  QString m_refusedText;
  int m_rows = 0;
  std::function<void()> m_markModified;
  std::unique_ptr<CBridgeGridModel> m_model;
};
