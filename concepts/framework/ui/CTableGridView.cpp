/*
 * Shows one table of the concept's record as an editable grid. The model keeps no cell values: it
 * asks the table each time Qt wants a cell, and the delegate opens the editor named by the cell's
 * style. An edited value goes through setData to StoreCell, which changes the table and marks the
 * document. The grid normally has one row more than the table, the entry row, which becomes a
 * table row when it is filled or left from its last cell. OnInitialUpdate has to run first, since
 * it finds the table and builds the columns.
 */
#include "concepts/framework/ui/CTableGridView.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdlib>

#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "concepts/framework/CConceptView.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ui/CGXSpinInteger.h"
#include "concepts/framework/ui/CGridDrawingAndFormatting.h"
#include "concepts/framework/ui/CSpinListControl.h"
#include "forms/binders/UI_FORMSET.h"
#include "forms/records/CConceptRecord.h"
#include "forms/records/CL_TABLE.h"
#include "forms/records/TableFile.h"
#include "forms/stores/CLayoutNumberField.h"
#include "forms/stores/CLayoutTableField.h"
#include "forms/stores/CLayoutYesNoField.h"
#include "forms/stores/CStringTable.h"
#include "forms/stores/InstalledData.h"
#include "forms/values/CFileSpec.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"
#include "platform/win/GdiHandles.h"
#include "platform/win/Resources.h"
#include "resources/resource.h"

namespace {
// The yes/no column's start value.
constexpr int kYesNoStart = 1;
// The widest currency amount the currency cell takes: 8 digits before the point.
constexpr double kCurrencyLimit = 99999999.99;

// A COLORREF holds red in its lowest byte, then green, then blue: 0x00C08040 becomes red 64, green
// 128, blue 192.
QColor FromColorRef(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool IsNumericKind(WORD kind) {
  return kind == CLayoutField::kShort || kind == CLayoutField::kLong || kind == CLayoutField::kCurrency ||
         kind == CLayoutField::kNumber;
}
}  // namespace

// --- The model over the table -------------------------------------------------------------

class CTableGridModel : public QAbstractTableModel {
 public:
  explicit CTableGridModel(CTableGridView& grid) : m_grid(grid) {}

  // Cells have no children, so a valid parent gets no rows. m_nRows is the grid's own count, entry
  // row included, and is changed through SetRows alone.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_nRows; }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(m_grid.m_columnStyles.size());
  }

  // The column's style with the table's value of the cell in it. Rows past the table's
  // (the entry row) are empty without asking the table.
  CGXStyle CellStyle(int row, int column) const {
    // The column's style is applied to the base style, then the table fills in the cell.
    // GetColumnStyle counts columns from 1 and the model from 0, hence the added 1.
    CGXStyle style = m_grid.m_baseStyle;
    style.ChangeStyle(m_grid.GetColumnStyle(column + 1));
    CL_TABLE* table = m_grid.m_pTable;
    if (table != nullptr && row >= 0 && row < table->GetRowCount())
      table->GetCellValue(row, column, style);
    else
      style.SetValue("");
    return style;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    // The style is built afresh for every request, so a changed table shows as soon as the view
    // asks again.
    const CGXStyle style = CellStyle(index.row(), index.column());
    switch (role) {
      case Qt::DisplayRole: return CGridDrawingAndFormatting::GetFormattedText(style);
      // The editors start from the stored text, not the shown one: a yes/no cell may show its
      // second choice while this role gives "1".
      case Qt::EditRole: return FromAnsi(style.GetValue().ToStdString());
      case Qt::ToolTipRole: {
        const CString tip = style.GetToolTip();
        return tip.IsEmpty() ? QVariant() : QVariant(FromAnsi(tip.ToStdString()));
      }
      case Qt::BackgroundRole:
        return style.GetIncludeInterior() ? QVariant(FromColorRef(style.GetInterior())) : QVariant();
      case Qt::TextAlignmentRole: {
        const WORD kind = m_grid.ColumnKind(index.column());
        return IsNumericKind(kind) ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
      }
      default: return {};
    }
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    CL_TABLE* table = m_grid.m_pTable;
    // A row equal to the table's row count is the entry row, so it can be edited; rows past it
    // cannot. Even in an editable column, a cell whose style is read-only stays closed.
    if (table != nullptr && index.row() <= table->GetRowCount() && table->IsColumnEditable(index.column()) &&
        !CellStyle(index.row(), index.column()).GetReadOnly())
      f |= Qt::ItemIsEditable;
    return f;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid() || role != Qt::EditRole) return false;
    return m_grid.StoreCell(index.row(), index.column(), ToAnsi(value.toString()));
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section >= 0 && section < static_cast<int>(m_headings.size()) ? m_headings[section] : QString();
  }

  void SetRows(int rows) {
    // Qt needs a change of rows announced before the count changes and closed after it, with the
    // first and last row concerned. Going from 3 to 5 rows inserts rows 3 to 4; going back removes
    // rows 3 to 4. An equal count announces nothing.
    rows = std::max(rows, 0);
    if (rows > m_nRows) {
      beginInsertRows(QModelIndex(), m_nRows, rows - 1);
      m_nRows = rows;
      endInsertRows();
    } else if (rows < m_nRows) {
      beginRemoveRows(QModelIndex(), rows, m_nRows - 1);
      m_nRows = rows;
      endRemoveRows();
    }
  }
  void SetColumns(std::vector<QString> headings) {
    // The header takes its sections from the model after the reset, so SetHeadings sets the column
    // widths only after this call.
    beginResetModel();
    m_headings = std::move(headings);
    endResetModel();
  }
  void Refresh() {
    // An empty grid has no valid corner cells to name in the signal, so nothing is sent.
    if (m_nRows > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(m_nRows - 1, columnCount() - 1));
  }
  void RefreshColumn(int column) {
    if (m_nRows > 0 && column >= 0 && column < columnCount())
      emit dataChanged(index(0, column), index(m_nRows - 1, column));
  }

 private:
  CTableGridView& m_grid;
  int m_nRows = 0;
  std::vector<QString> m_headings;
};

// --- The cell controls in the grid ----------------------------------------------------------

class CTableGridDelegate : public QStyledItemDelegate {
 public:
  CTableGridDelegate(CTableGridView& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    // The editor is chosen from the same cell style that data() formats from, including what the
    // table set for this one cell. A control without a case of its own gets a plain line edit.
    const CGXStyle style = m_grid.m_pModel->CellStyle(index.row(), index.column());
    QWidget* editor = nullptr;
    switch (style.GetControl()) {
      case CGXStyle::kControlSpinList: {
        auto* spin = new CSpinListControl(parent);
        spin->ApplyStyle(style);
        FilterKeysOf(spin);
        editor = spin;
        break;
      }
      case CGXStyle::kControlSpinInteger: {
        auto* spin = new CGXSpinInteger(parent);
        spin->ApplyStyle(style);
        FilterKeysOf(spin);
        editor = spin;
        break;
      }
      case CGXStyle::kControlCurrency: {
        auto* amount = new QDoubleSpinBox(parent);
        amount->setDecimals(static_cast<int>(style.GetUserAttributeLong(CGXStyle::kCurrencyFraction, 2)));
        amount->setRange(-kCurrencyLimit, kCurrencyLimit);
        amount->setPrefix(FromAnsi(style.GetUserAttribute(CGXStyle::kCurrencySymbol).ToStdString()));
        amount->setGroupSeparatorShown(true);
        amount->setButtonSymbols(QAbstractSpinBox::NoButtons);
        FilterKeysOf(amount);
        editor = amount;
        break;
      }
      default: {
        // FilterKeysOf is not needed here: Qt installs the delegate as event filter on the editor
        // widget itself, and a line edit takes its keys directly.
        auto* line = new QLineEdit(parent);
        if (style.GetMaxLength() > 0) line->setMaxLength(style.GetMaxLength());
        editor = line;
        break;
      }
    }
    // The editor lies over the painted cell, whose text would show through an unfilled background.
    editor->setAutoFillBackground(true);
    // Kept so that CommitEditor can finish the edit when the grid itself moves, deletes,
    // recalculates, loads or saves.
    m_editor = editor;
    return editor;
  }

  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    // Qt may destroy an old editor after a new one has opened, so only the matching pointer is
    // cleared.
    if (m_editor == editor) m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QString value = index.data(Qt::EditRole).toString();
    // CSpinListControl is a QSpinBox too, so it has to be tested first; the next branch would fall
    // back to the minimum instead of the start value.
    if (auto* list = dynamic_cast<CSpinListControl*>(editor)) {
      list->SetStoredValue(value);
    } else if (auto* spin = dynamic_cast<QSpinBox*>(editor)) {
      bool ok = false;
      const int v = value.toInt(&ok);
      spin->setValue(ok ? v : spin->minimum());
      // An empty cell starts empty, so the first digit typed is the whole value.
      if (!ok) spin->clear();
    } else if (auto* amount = dynamic_cast<QDoubleSpinBox*>(editor)) {
      bool ok = false;
      const double v = value.toDouble(&ok);
      amount->setValue(ok ? v : 0.0);
      if (!ok) amount->clear();
    } else if (auto* line = dynamic_cast<QLineEdit*>(editor)) {
      line->setText(value);
    }
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    QString text;
    if (auto* list = dynamic_cast<CSpinListControl*>(editor)) {
      text = list->StoredValue();
    } else if (auto* spin = dynamic_cast<QSpinBox*>(editor)) {
      // Text still being typed has to become the spin's value before value() is read.
      spin->interpretText();
      text = spin->cleanText().isEmpty() ? QString() : QString::number(spin->value());
    } else if (auto* amount = dynamic_cast<QDoubleSpinBox*>(editor)) {
      amount->interpretText();
      // Fixed notation with the editor's decimals stores 1500 as "1500.00", without the currency
      // sign, group separators or an exponent.
      text = amount->cleanText().isEmpty() ? QString() : QString::number(amount->value(), 'f', amount->decimals());
    } else if (auto* line = dynamic_cast<QLineEdit*>(editor)) {
      text = line->text();
    }
    // An entry row left empty stays an entry row.
    if (text.isEmpty() && index.data(Qt::EditRole).toString().isEmpty()) return;
    model->setData(index, text, Qt::EditRole);
  }

  QWidget* CurrentEditor() const { return m_editor; }

  // The keys typed into a spin reach its inner edit first; the grid's moves are taken there.
  void FilterKeysOf(QWidget* spin) const {
    if (auto* edit = spin->findChild<QLineEdit*>()) edit->installEventFilter(const_cast<CTableGridDelegate*>(this));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      const int k = key->key();
      if (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter) {
        // The move commits and closes the editor. The key must end here, because the base delegate
        // acts on Tab as well and would ask for a second move.
        m_grid.MoveToNextCell(k == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier) != 0);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
  }

 private:
  CTableGridView& m_grid;
  // Mutable because Qt declares createEditor and destroyEditor const. The QPointer becomes null by
  // itself if the editor is deleted in another way.
  mutable QPointer<QWidget> m_editor;
};

// --- The view ---------------------------------------------------------------------------

CTableGridView::CTableGridView(CConceptView& view, int table, QWidget* parent)
    : QTableView(parent), m_pConceptView(&view), m_nTable(table) {
  // The document's list holds the address of m_params; this back pointer is how FromDocument gets
  // from an entry to its grid.
  m_params.m_pView = this;
  m_pModel = new CTableGridModel(*this);
  setModel(m_pModel);
  m_pDelegate = new CTableGridDelegate(*this);
  setItemDelegate(m_pDelegate);
  // A single click only selects a cell; typing, a double click or the platform's edit key opens
  // its editor.
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed);
  setTabKeyNavigation(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setHighlightSections(false);
  // Mouse presses arrive at the header's viewport, not at the header itself. The corner button is
  // internal to QTableView and can only be found as a child. Both are handled in eventFilter.
  horizontalHeader()->viewport()->installEventFilter(this);
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
  m_baseStyle.SetControl(CGXStyle::kControlEdit);
}

CTableGridView::~CTableGridView() {
  // The window may go after its document and view (the frame closes the document first), so
  // only a document that still exists is told, and the view is not asked for it.
  const std::vector<CConceptDoc*>& live = CConceptDoc::LiveDocuments();
  // The document pointer is only compared, not followed, until it is found among the live
  // documents. The entry is cleared only if it still points to this grid, so another grid
  // registered later for the same table keeps its place.
  if (m_pDocument == nullptr || std::find(live.begin(), live.end(), m_pDocument) == live.end()) return;
  if (m_pDocument->m_pTableGridParams && m_pDocument->m_pTableGridParams[m_nTable] == &m_params)
    m_pDocument->m_pTableGridParams[m_nTable] = nullptr;
}

BOOL CTableGridView::OnInitialUpdate() {
  CConceptDoc* doc = m_pConceptView->GetDocument();
  UI_FORMSET* form = doc != nullptr ? doc->m_pFormSet : nullptr;
  // These checks and the one on the table field come before anything is registered, so a FALSE
  // return leaves the document's list as it was.
  if (form == nullptr || doc->m_pRecord == nullptr || m_nTable < 0 || m_nTable >= form->GetTableFieldCount())
    return FALSE;
  m_pTableField = dynamic_cast<const CLayoutTableField*>(form->GetTableField(m_nTable));
  m_pTable = doc->m_pRecord->GetTable(m_nTable);
  m_pCaptions = form->GetCaptions();
  if (m_pTableField == nullptr || m_pTable == nullptr) {
    m_pTable = nullptr;
    return FALSE;
  }
  // The document keeps one entry per table of the form for its grids.
  if (!doc->m_pTableGridParams) {
    const int n = form->GetTableFieldCount();
    doc->m_pTableGridParams = std::make_unique<CGridParams*[]>(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) doc->m_pTableGridParams[i] = nullptr;
  }
  doc->m_pTableGridParams[m_nTable] = &m_params;
  m_pDocument = doc;

  // The order matters: SetHeadings and the model's column count both use the styles that
  // SetupColumns makes. The added row is the entry row, so a table of 4 rows starts with 5 grid
  // rows, and an empty table with one.
  SetupColumns();
  SetHeadings();
  SetRowCount(m_pTable->GetRowCount() + 1);
  m_bInitialised = TRUE;
  return TRUE;
}

CTableGridView* CTableGridView::FromDocument(CConceptDoc* doc, int table) {
  // The list carries no length of its own, so the index is checked against the form's table count,
  // the size it was created with. A table whose grid has not been opened has a null entry and
  // gives null.
  if (doc == nullptr || !doc->m_pTableGridParams || doc->m_pFormSet == nullptr || table < 0 ||
      table >= doc->m_pFormSet->GetTableFieldCount())
    return nullptr;
  CGridParams* params = doc->m_pTableGridParams[table];
  return params != nullptr ? params->m_pView : nullptr;
}

WORD CTableGridView::ColumnKind(int column) const {
  const CLayoutField* f = m_pTableField != nullptr ? m_pTableField->GetColumn(column) : nullptr;
  return f != nullptr ? f->GetKind() : 0;
}

void CTableGridView::SetupColumns() {
  // One style is kept for each layout column, in layout order, even for a kind without a case
  // below, so the same index fits m_columnStyles and the layout's columns.
  m_columnStyles.clear();
  if (m_pTableField == nullptr || m_pTable == nullptr) return;
  for (int c = 0; c < m_pTableField->GetColumnCount(); ++c) {
    const CLayoutField* field = m_pTableField->GetColumn(c);
    CGXStyle style = m_baseStyle;
    switch (field->GetKind()) {
      case CLayoutField::kText:
        style.SetControl(CGXStyle::kControlEdit).SetMaxLength(field->GetWidth());
        break;
      case CLayoutField::kShort:
      case CLayoutField::kLong: {
        CString low, high;
        // The table's bounds are copied into the style as text here; a later change of them
        // reaches the cell editor only when SetupColumns runs again.
        low.Format("%d", m_pTable->GetColumnMin(c));
        high.Format("%d", m_pTable->GetColumnMax(c));
        style.SetControl(CGXSpinInteger::kControlId)
            .SetUserAttribute(CGXStyle::kSpinMin, low)
            .SetUserAttribute(CGXStyle::kSpinMax, high)
            .SetUserAttribute(CGXStyle::kSpinWrap, "1");
        break;
      }
      case CLayoutField::kCurrency:
        style.SetControl(CGXStyle::kControlCurrency)
            .SetUserAttribute(CGXStyle::kCurrencyDigits, "8")
            .SetUserAttribute(CGXStyle::kCurrencyFraction, "2")
            .SetUserAttribute(CGXStyle::kCurrencySymbol, "$");
        break;
      case CLayoutField::kNumber: {
        const auto* number = dynamic_cast<const CLayoutNumberField*>(field);
        style.SetControl(CGXStyle::kControlEdit)
            .SetValueType(CGXStyle::kValuePercentage)
            .SetPlaces(number != nullptr ? number->GetDecimals() : 2);
        break;
      }
      case CLayoutField::kYesNo: {
        const auto* yesNo = dynamic_cast<const CLayoutYesNoField*>(field);
        const char* section = yesNo != nullptr ? yesNo->GetSectionName().GetString() : "";
        // Text 0 comes first, so the stored index 0 or 1 is also the number of the text in its
        // section.
        const CString list = GetConceptViewHost().GetText(section, 0) + "\n" + GetConceptViewHost().GetText(section, 1);
        CString start;
        start.Format("%d", kYesNoStart);
        style.SetControl(CSpinListControl::kControlId)
            .SetUserAttribute(CGXStyle::kSpinMin, "0")
            .SetUserAttribute(CGXStyle::kSpinMax, "1")
            .SetUserAttribute(CGXStyle::kSpinWrap, "1")
            .SetUserAttribute(CGXStyle::kSpinStart, start)
            .SetChoiceList(list);
        break;
      }
      default:
        break;
    }
    m_columnStyles.push_back(style);
  }
}

int CTableGridView::GetMinimumColumnChars(int column) const {
  const CLayoutField* field = m_pTableField != nullptr ? m_pTableField->GetColumn(column) : nullptr;
  if (field == nullptr) return 0;
  switch (field->GetKind()) {
    case CLayoutField::kText:
    case CLayoutField::kShort:
    case CLayoutField::kLong:
    case CLayoutField::kNumber: return field->GetWidth();
    case CLayoutField::kCurrency: return 12;
    case CLayoutField::kYesNo: {
      // The longer of the two choices counts: "Yes" and "No" need 3 characters. The choices are
      // read from the column's style, so SetupColumns must have run.
      const CGXStyle& style = m_columnStyles[static_cast<std::size_t>(column)];
      return static_cast<int>(std::max(CGridDrawingAndFormatting::GetChoiceText(style, 0).size(),
                                      CGridDrawingAndFormatting::GetChoiceText(style, 1).size()));
    }
    default: return 0;
  }
}

void CTableGridView::SetHeadings() {
  std::vector<QString> headings;
  for (int c = 0; c < static_cast<int>(m_columnStyles.size()); ++c) {
    const CLayoutField* field = m_pTableField->GetColumn(c);
    QString heading;
    if (m_pCaptions != nullptr && field->GetLabelIndex() != CLayoutField::kNoText) {
      const int index = field->GetLabelIndex();
      // A caption of several components becomes one line: "Policy" and "year" give "Policy year".
      // A column without a caption still adds an empty heading, which keeps the headings aligned
      // with the columns.
      for (int k = 0; k < m_pCaptions->GetComponentCount(index); ++k) {
        if (k > 0) heading += QLatin1Char(' ');
        heading += FromAnsi(m_pCaptions->GetString(index, k));
      }
    }
    headings.push_back(heading);
  }
  m_pModel->SetColumns(std::move(headings));

  const QFontMetrics metrics(font());
  // In many fonts a digit is wider than the average character, so the larger width is taken to let
  // a column of figures fit.
  const int charWidth = std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
  const QFontMetrics headingMetrics(horizontalHeader()->font());
  for (int c = 0; c < static_cast<int>(m_columnStyles.size()); ++c) {
    // The width is the largest of three needs. Ten characters of 8 pixels need 92 and a heading of
    // 100 pixels needs 116, so the column gets 116; 48 is the least for a narrow one.
    const int cells = GetMinimumColumnChars(c) * charWidth + 12;
    const int heading = headingMetrics.horizontalAdvance(m_pModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) + 16;
    horizontalHeader()->resizeSection(c, std::max({cells, heading, 48}));
  }

  // Cleared first, because eventFilter paints the corner whenever this text is not empty.
  m_cornerCaption.clear();
  if (m_pTableField->HasFlag(CLayoutField::kRowCaption) && m_pCaptions != nullptr &&
      m_pTableField->GetLabelIndex() != CLayoutField::kNoText) {
    m_cornerCaption = FromAnsi(m_pCaptions->GetString(m_pTableField->GetLabelIndex()));
    verticalHeader()->setMinimumWidth(QFontMetrics(verticalHeader()->font()).horizontalAdvance(m_cornerCaption) + 16);
  }
}

CGXStyle CTableGridView::GetColumnStyle(int column) const {
  const int c = column - 1;
  // Columns count from 1 here; 0 or a number past the last column gives the plain base style.
  if (c < 0 || c >= static_cast<int>(m_columnStyles.size())) return m_baseStyle;
  CGXStyle style = m_columnStyles[static_cast<std::size_t>(c)];
  // Asked at each call and not stored in m_columnStyles, so when the table opens or closes a
  // column, its colour and hint follow at the next repaint.
  if (m_pTable != nullptr && !m_pTable->IsColumnEditable(c))
    style.SetInterior(GetSysColor(COLOR_BTNFACE)).SetToolTip(CString(ToAnsi(LoadText(IDS_TABLE_CALCULATE_HINT)).c_str()));
  return style;
}

// This only has the column's cells asked for again. Colour, hint and editability are worked out
// anew on the way, while the control and the spin bounds stay as SetupColumns left them.
void CTableGridView::RestyleColumn(int column) { m_pModel->RefreshColumn(column - 1); }

int CTableGridView::GetRowCount() const { return m_pModel->rowCount(); }

void CTableGridView::SetRowCount(int rows) { m_pModel->SetRows(rows); }

void CTableGridView::Redraw() {
  m_pModel->Refresh();
  viewport()->update();
}

void CTableGridView::MarkModified() {
  // The recalculation and repagination flags go with the modified flag, so whatever changes the
  // table's contents in this class calls this afterwards.
  if (CConceptDoc* doc = m_pConceptView->GetDocument()) {
    doc->SetModifiedFlag(TRUE);
    doc->m_bRecalc = TRUE;
    doc->m_bRepaginate = TRUE;
  }
}

bool CTableGridView::StoreCell(int row, int column, const std::string& text) {
  if (m_pTable == nullptr) return false;
  // In a table of 4 rows, index 4 is the entry row. Text typed there makes the count 5, so the
  // index passes the test below; empty text adds nothing and is turned away there. The grid gets
  // no new entry row yet: MoveToNextCell adds it when the last cell is left.
  if (row == m_pTable->GetRowCount() && !text.empty()) {
    // A value typed into the entry row makes it a row of the table.
    if (!m_pTable->CanAddRow() || !m_pTable->AddRow()) return false;
  }
  if (row >= m_pTable->GetRowCount()) return false;
  m_pTable->SetCellText(row, column, CString(text.c_str()), this);
  MarkModified();
  Redraw();
  return true;
}

void CTableGridView::CommitEditor() {
  if (QWidget* editor = m_pDelegate->CurrentEditor()) {
    // Committing sends the text through the delegate and the model to StoreCell. It has to come
    // before the close, which by itself drops the text; NoHint keeps Qt from moving to another
    // cell.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void CTableGridView::MoveToNextCell(bool backwards) {
  // Committed before any count is read, because a value in the entry row adds a table row and so
  // changes the comparisons below.
  CommitEditor();
  const int columns = m_pModel->columnCount();
  if (columns == 0 || m_pTable == nullptr) return;
  QModelIndex current = currentIndex();
  // With no current cell there is nothing to move from, so the first cell is taken in either
  // direction.
  if (!current.isValid()) {
    if (GetRowCount() > 0) setCurrentIndex(m_pModel->index(0, 0));
    return;
  }
  int row = current.row();
  int column = current.column();
  if (backwards) {
    if (column > 0) {
      // Backwards goes left, then to the last column of the row above, and stops at the very first
      // cell.
      --column;
    } else if (row > 0) {
      --row;
      column = columns - 1;
    } else {
      return;
    }
  } else if (column + 1 < columns) {
    ++column;
  } else if (row + 1 < GetRowCount()) {
    ++row;
    column = 0;
  } else {
    // The end of the last grid row: a new grid row when the table can take one; leaving an
    // empty entry row this way makes it a table row.
    if (!m_pTable->CanAddRow()) return;
    const int rows = GetRowCount() + 1;
    SetRowCount(rows);
    // With 4 table rows and 5 grid rows the grid now has 6, which is 4 + 2: the entry row was left
    // empty, so it is added to the table and the new grid row takes its place. If a value had
    // already added it, both counts were 5; 6 is not 5 + 2, and the new grid row alone is enough.
    if (rows == m_pTable->GetRowCount() + 2) {
      if (m_pTable->AddRow()) {
        MarkModified();
      } else {
        // The table refused the row, so the grid row just added is taken back and the current cell
        // stays.
        SetRowCount(rows - 1);
        return;
      }
    }
    ++row;
    column = 0;
  }
  setCurrentIndex(m_pModel->index(row, column));
}

void CTableGridView::DeleteSelectedRows() {
  CommitEditor();
  if (m_pTable == nullptr || selectionModel() == nullptr) return;
  // Qt lists here only rows selected across all columns, so a few marked cells delete nothing.
  const QModelIndexList rows = selectionModel()->selectedRows();
  if (rows.isEmpty()) return;
  // The list comes in no promised order, so its ends are searched for. Rows 3, 4 and 5 form a
  // block because 5 - 3 + 1 equals their number, 3; rows 3 and 5 do not. A block up to the end is
  // required because RemoveRowsFrom is given only a first row.
  int first = rows.front().row();
  int last = first;
  for (const QModelIndex& r : rows) {
    first = std::min(first, r.row());
    last = std::max(last, r.row());
  }
  // Whole rows, one block, ending with the last grid row.
  if (last != GetRowCount() - 1 || rows.size() != last - first + 1) return;
  // If only the entry row is selected, first equals the table's row count and the table is left
  // alone.
  if (first < m_pTable->GetRowCount()) {
    m_pTable->RemoveRowsFrom(first);
    MarkModified();
  }
  clearSelection();
  SetRowCount(m_pTable->GetRowCount() + 1);
  // Deleting grid rows 3 to 5 of six leaves 3 table rows and the entry row, so row 3, now the
  // entry row, becomes current. The minimum keeps the index inside the grid.
  setCurrentIndex(m_pModel->index(std::min(first, GetRowCount() - 1), 0));
  Redraw();
}

void CTableGridView::RecalculateTable() {
  // A value still in the editor has to be in the table before it calculates. If Recalculate then
  // reports FALSE, this method neither marks the document nor redraws.
  CommitEditor();
  if (m_pTable != nullptr && m_pTable->Recalculate()) {
    MarkModified();
    Redraw();
  }
}

void CTableGridView::keyPressEvent(QKeyEvent* event) {
  // These keys are taken before the base class sees them, since its edit triggers include any key.
  // While a cell editor is open, Tab and Enter come through the delegate's filter instead and make
  // the same move.
  switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      MoveToNextCell(event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier) != 0);
      event->accept();
      return;
    case Qt::Key_Delete:
      DeleteSelectedRows();
      event->accept();
      return;
    case Qt::Key_F9:
      RecalculateTable();
      event->accept();
      return;
    default:
      QTableView::keyPressEvent(event);
  }
}

bool CTableGridView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress && m_pTable != nullptr) {
    const int column = horizontalHeader()->logicalIndexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    // A press on the heading of a column that cannot be edited recalculates the table, as F9 does.
    // Returning true keeps the header from also selecting the column. A press beyond the last
    // heading gives -1 and passes on.
    if (column >= 0 && !m_pTable->IsColumnEditable(column)) {
      RecalculateTable();
      return true;
    }
  }
  if (event->type() == QEvent::Paint && !m_cornerCaption.isEmpty()) {
    // The header's viewport is watched too, so the cast singles out the corner button. The caption
    // is drawn as a header section in the current style, and true stops the button's own painting,
    // which would cover it.
    if (auto* corner = qobject_cast<QAbstractButton*>(watched)) {
      QPainter painter(corner);
      QStyleOptionHeader option;
      option.initFrom(corner);
      option.rect = corner->rect();
      option.position = QStyleOptionHeader::OnlyOneSection;
      option.text = m_cornerCaption;
      option.textAlignment = Qt::AlignCenter;
      corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
      return true;
    }
  }
  return QTableView::eventFilter(watched, event);
}

QString CTableGridView::LoadText(unsigned id) const {
  CString text;
  // A string that cannot be loaded gives an empty text, so a message box still opens but has no
  // words.
  if (!LoadString(text, id)) return QString();
  return FromAnsi(text.ToStdString());
}

std::string CTableGridView::GetTableFilePath() const {
  CString extension;
  CConceptDoc* doc = m_pConceptView->GetDocument();
  if (doc != nullptr)
    if (CConceptDocTemplate* t = doc->GetConceptTemplate()) t->GetDocString(extension, CDocTemplate::filterExt);
  const std::string name = TableFileName(extension, m_nTable);
  // The name as it is formed ("cia0.TBL"), in the data directory.
  std::string path;
  // Drive C and directory "\data" give "C:\data\" before the name. A drive alone gives "C:" with
  // no backslash added, which Windows reads as the current directory of that drive; with neither,
  // the bare name is used.
  if (g_dataDir.GetDrive() != 0) path = std::string(1, g_dataDir.GetDrive()) + ":";
  if (g_dataDir.GetDirectory() != nullptr) path += g_dataDir.GetDirectory();
  if (!path.empty() && path.back() != '\\' && path.back() != ':') path += '\\';
  return path + name;
}

void CTableGridView::OnFileOpen() {
  // The open edit is finished first; otherwise its text could be written over a loaded value when
  // the editor closes later.
  CommitEditor();
  if (m_pTable == nullptr) return;
  const TableFileResult result = LoadTableFile(*m_pTable, GetTableFilePath().c_str());
  switch (result.status) {
    case TableFileStatus::kDone:
      // The grid keeps its entry row after the loaded rows.
      SetRowCount(m_pTable->GetRowCount() + 1);
      MarkModified();
      Redraw();
      AfxMessageBox(ToAnsi(LoadText(IDS_TABLE_LOADED)).c_str(), MB_OK);
      break;
    // From here on the load did not succeed: the user gets a message, while the grid's row count
    // and the document's flags are not touched.
    case TableFileStatus::kMissing:
      AfxMessageBox(ToAnsi(LoadText(IDS_TABLE_NOT_SAVED)).c_str(), MB_OK);
      break;
    case TableFileStatus::kRefused: {
      // The reason given by the loader is put into the message text, so the user sees why the file
      // was turned down.
      const std::string text = FormatCheckedMessage(ToAnsi(LoadText(IDS_TABLE_FILE_REFUSED)).c_str(), {result.reason});
      AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP);
      break;
    }
    default:
      AfxMessageBox(ToAnsi(LoadText(IDS_TABLE_FILE_ERROR)).c_str(), MB_OK);
      break;
  }
}

void CTableGridView::OnFileSave() {
  // This brings the value still being typed into the saved file. The save itself does not mark the
  // document, but committing that value does.
  CommitEditor();
  if (m_pTable == nullptr) return;
  const TableFileResult result = SaveTableFile(*m_pTable, GetTableFilePath().c_str());
  switch (result.status) {
    case TableFileStatus::kDone:
      AfxMessageBox(ToAnsi(LoadText(IDS_TABLE_SAVED)).c_str(), MB_OK);
      break;
    // A table with nothing to save gets an information box of its own, apart from the message for
    // a failed write.
    case TableFileStatus::kEmpty:
      AfxMessageBox(ToAnsi(LoadText(IDS_TABLE_EMPTY_SAVE)).c_str(), MB_OK | MB_ICONINFORMATION);
      break;
    default:
      AfxMessageBox(ToAnsi(LoadText(IDS_TABLE_FILE_ERROR)).c_str(), MB_OK);
      break;
  }
}
