// The data-table tab of a concept window: a grid over one input table of the concept record,
// one grid row per table row and an entry row after them for a new one, one column per
// column of the form's table field, headed by the form's captions. The table decides the
// cell values, which columns take input and what a calculated column holds; the grid styles
// the columns by field kind, maps the keys that add, delete and recalculate rows, and saves
// the table to, and opens it from, the concept's table file in the data directory.
//
// Rows and columns here are those of the table (0-based); the kit's headings are Qt's
// headers, so grid cell (r, c) of the kit is model cell (r - 1, c - 1).
#pragma once
#include <QTableView>

#include <memory>
#include <string>
#include <vector>

#include "forms/records/CGXStyle.h"
#include "platform/WinTypes.h"

class CConceptDoc;
class CConceptView;
class CL_TABLE;
class CLayoutTableField;
class CStringTable;
class CTableGridModel;
class CTableGridView;

// The document's entry for one table grid.
class CGridParams {
 public:
  CTableGridView* m_pView = nullptr;
};

class CTableGridView : public QTableView {
 public:
  CTableGridView(CConceptView& view, int table, QWidget* parent = nullptr);
  ~CTableGridView() override;

  // Takes the document's grid entry of its table, binds the table field, the record's table
  // and the captions, and builds the columns and headings. FALSE when the form has no such
  // table field or the record no such table; the grid then stays empty.
  BOOL OnInitialUpdate();
  BOOL IsInitialised() const { return m_bInitialised; }
  void SetupColumns();
  // The style of a column: its kind's style, greyed with the calculation hint when the
  // table computes it.
  CGXStyle GetColumnStyle(int column) const;
  // The column's style applied again to every row (after a change of which columns are
  // calculated).
  void RestyleColumn(int column);

  // File Open and File Save while the tab is current.
  void OnFileOpen();
  void OnFileSave();
  // The table file: the concept's extension without its dot, the table index, "TBL", in the
  // data directory.
  std::string GetTableFilePath() const;

  // Grid rows below the headings: the table's rows, and the entry row while there is one.
  int GetRowCount() const;
  CL_TABLE* GetTable() const { return m_pTable; }
  int GetTableIndex() const { return m_nTable; }
  // Shows every cell again (the table recomputed some).
  void Redraw();

  // Tab or Enter: the next cell of the row, then the first of the next row; from the end of
  // the last row the grid grows when the table can take a row. Backwards with Shift.
  void MoveToNextCell(bool backwards);
  // Delete: a selection of whole rows that ends with the last grid row removes those rows
  // from the table; the entry row stays. Any other selection is left alone.
  void DeleteSelectedRows();
  // F9, or a click on a calculated column's heading.
  void RecalculateTable();

  // The open cell control's value goes to the table (before the grid moves on or the tab
  // is left).
  void CommitEditor();

  // The grid of table `table` of a document's window; null when none is shown.
  static CTableGridView* FromDocument(CConceptDoc* doc, int table);

  // The minimum width of a column in characters, by its field.
  int GetMinimumColumnChars(int column) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class CTableGridModel;
  friend class CTableGridDelegate;
  void SetRowCount(int rows);
  void SetHeadings();
  WORD ColumnKind(int column) const;
  // The text a cell's control gives, handed to the table; FALSE when the table took nothing.
  bool StoreCell(int row, int column, const std::string& text);

  void MarkModified();
  QString LoadText(unsigned id) const;

  BOOL m_bInitialised = FALSE;
  CConceptView* m_pConceptView;
  CStringTable* m_pCaptions = nullptr;
  int m_nTable;
  const CLayoutTableField* m_pTableField = nullptr;
  CL_TABLE* m_pTable = nullptr;
  CGXStyle m_baseStyle;
  std::vector<CGXStyle> m_columnStyles;
  CGridParams m_params;
  CConceptDoc* m_pDocument = nullptr;  // whose grid entry this view holds
  CTableGridModel* m_pModel = nullptr;
  class CTableGridDelegate* m_pDelegate = nullptr;
  QString m_cornerCaption;
};
