/*
 * Carries each edited cell from its editor to the grid's StoreCell override and decides where the
 * cursor goes next. A commit runs setModelData, then the model's setData; a refusal there leaves
 * the cell and its text in m_refusedAt and m_refusedText. closeEditor reads that mark, returns to
 * the cell and opens it again, and setEditorData puts the refused text back and clears the mark.
 * The model reports no rows or columns until SetupGrid attaches it, so a derived grid shows
 * nothing before that call.
 */
#include "editor/ui/CBridgeGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyledItemDelegate>

#include "editor/core/BoundValueRules.h"
#include "editor/ui/BoundControls.h"
#include "editor/ui/CEditorFormView.h"

namespace {
const QColor kInputBackground(0, 0, 255);

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The choice spin cell: an entry of the style's choice list, stored as its index.
class ChoiceSpinBox : public QSpinBox {
 public:
  // The style is kept as a copy because createEditor passes a local one that ends before the
  // editor does.
  ChoiceSpinBox(const CellStyle& style, QWidget* parent) : QSpinBox(parent), m_style(style) {
    setRange(style.lower, style.upper);
    setWrapping(style.wrap);
  }

 protected:
  QString textFromValue(int value) const override {
    return value >= 0 && value < static_cast<int>(m_style.choices.size())
               ? FormText(m_style.choices[static_cast<std::size_t>(value)])
               : QString();
  }
  // The reverse of textFromValue, by exact match: with the choices A, B, C the text B gives 1. A
  // text outside the list keeps the present value.
  int valueFromText(const QString& text) const override {
    for (std::size_t i = 0; i < m_style.choices.size(); ++i)
      if (text == FormText(m_style.choices[i])) return static_cast<int>(i);
    return value();
  }
  QValidator::State validate(QString& input, int& pos) const override {
    for (const std::string& choice : m_style.choices)
      if (input == FormText(choice)) return QValidator::Acceptable;
    return QValidator::Intermediate;
  }
  // A printable ASCII key picks an entry through ChoiceKey and is accepted even when it matches
  // none, so no loose letters reach the line edit. Arrows, Enter and other keys without printable
  // text go on to QSpinBox.
  void keyPressEvent(QKeyEvent* event) override {
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].unicode() >= 32 && typed[0].unicode() < 128) {
      if (std::optional<int> entry = ChoiceKey(static_cast<unsigned char>(typed[0].unicode()), value(), m_style))
        setValue(*entry);
      event->accept();
      return;
    }
    QSpinBox::keyPressEvent(event);
  }

 private:
  CellStyle m_style;
};

}  // namespace

class CBridgeGridDelegate : public QStyledItemDelegate {
 public:
  explicit CBridgeGridDelegate(CBridgeGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    CellStyle style = m_grid->GetCellStyle(index.row(), index.column());
    QWidget* editor = nullptr;
    switch (style.kind) {
      case CellKind::kDigitSpin: {
        auto* spin = new QSpinBox(parent);
        spin->setRange(style.lower, style.upper);
        spin->setWrapping(style.wrap);
        editor = spin;
        break;
      }
      case CellKind::kChoiceSpin:
        editor = new ChoiceSpinBox(style, parent);
        break;
      default: {
        auto* edit = new QLineEdit(parent);
        if (style.maxLength > 0) edit->setMaxLength(style.maxLength);
        editor = edit;
        break;
      }
    }
    ApplyInputColours(editor);
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    QString text = index.data(Qt::EditRole).toString();
    // This is the second opening of a refused cell: the typed text is shown instead of the stored
    // value. Clearing the mark makes it serve once, so a later editor on the cell starts from the
    // stored value.
    if (m_grid->m_refusedAt.isValid() && m_grid->m_refusedAt == index) {
      text = m_grid->m_refusedText;
      m_grid->m_refusedAt = QPersistentModelIndex();
    }
    // ChoiceSpinBox has to be tested before QSpinBox, its base class, or a cell without a number
    // would start at 0 instead of the style's startValue.
    if (auto* choice = dynamic_cast<ChoiceSpinBox*>(editor)) {
      bool ok = false;
      int value = text.toInt(&ok);
      choice->setValue(ok ? value : m_grid->GetCellStyle(index.row(), index.column()).startValue);
    } else if (auto* spin = dynamic_cast<QSpinBox*>(editor)) {
      // Text that is no number gives 0, and setValue brings that into the range: with a lower
      // limit of 1 the editor starts at 1.
      spin->setValue(text.toInt());
    } else if (auto* edit = dynamic_cast<QLineEdit*>(editor)) {
      edit->setText(text);
      edit->selectAll();
    }
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    QString text;
    // The QSpinBox test catches ChoiceSpinBox as well, so a choice is sent as its index: the third
    // entry goes out as 2.
    if (auto* spin = dynamic_cast<QSpinBox*>(editor)) text = QString::number(spin->value());
    else if (auto* edit = dynamic_cast<QLineEdit*>(editor)) text = edit->text();
    // Leaving an editor with the cell's own text unchanged stores nothing, so it does not mark the
    // document modified.
    if (text != index.data(Qt::EditRole).toString()) model->setData(index, text, Qt::EditRole);
  }

  // Enter moves on like Tab (backwards with Shift), from inside a cell editor too.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      auto* editor = qobject_cast<QWidget*>(object);
      if (editor != nullptr && IsEnter(key->key())) {
        // The commit must come before the close: it is what sets the refusal mark that closeEditor
        // reads to decide whether to move on.
        emit commitData(editor);
        emit closeEditor(editor, (key->modifiers() & Qt::ShiftModifier) ? EditPreviousItem : EditNextItem);
        return true;
      }
      if (editor != nullptr && key->key() == Qt::Key_Escape) {
        emit closeEditor(editor, RevertModelCache);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  CBridgeGrid* m_grid;
};

class CBridgeGridModel : public QAbstractTableModel {
 public:
  // The grid's overrides serve the model only between its set-up and its destruction:
  // they do not exist yet while the grid is built, nor any more while it goes away.
  void Attach(CBridgeGrid* grid) {
    beginResetModel();
    m_grid = grid;
    endResetModel();
  }
  void Detach() {
    // Cleared before the reset is announced, so that whatever the view asks during it already gets
    // zero rows and columns.
    m_grid = nullptr;
    beginResetModel();
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() || m_grid == nullptr ? 0 : m_grid->m_rows;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() || m_grid == nullptr ? 0 : m_grid->ColumnCount();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || m_grid == nullptr) return {};
    switch (role) {
      case Qt::DisplayRole: {
        const QString value = m_grid->LoadCell(index.row(), index.column());
        CellStyle style = m_grid->GetCellStyle(index.row(), index.column());
        if (style.kind == CellKind::kChoiceSpin) {
          bool ok = false;
          int entry = value.toInt(&ok);
          // A choice cell without a number shows the entry at startValue, the one its editor would
          // open on.
          if (!ok) entry = style.startValue;
          return entry >= 0 && entry < static_cast<int>(style.choices.size())
                     ? FormText(style.choices[static_cast<std::size_t>(entry)])
                     : QString();
        }
        if (style.kind == CellKind::kCurrency) {
          if (std::optional<double> amount = ParseAmountText(CaseText(value)))
            return FormText(FormatCurrencyField(*amount));
        } else if (style.kind == CellKind::kPercent) {
          bool ok = false;
          double number = value.toDouble(&ok);
          // With two decimals, 5.5 is shown as 5.50%. The sign is added for display only; EditRole
          // hands the editor the loaded text.
          if (ok) return QString::number(number, 'f', style.decimals) + "%";
        }
        return value;
      }
      case Qt::EditRole:
        return m_grid->LoadCell(index.row(), index.column());
      case Qt::BackgroundRole:
        return m_grid->GetCellStyle(index.row(), index.column()).readOnly
                   ? QApplication::palette().color(QPalette::Button)
                   : kInputBackground;
      case Qt::ForegroundRole:
        return m_grid->GetCellStyle(index.row(), index.column()).readOnly ? QColor(Qt::black) : QColor(Qt::white);
      case Qt::ToolTipRole: {
        // The reference is bound to a member of the returned temporary, which keeps that whole
        // CellStyle alive until the block ends.
        const std::string& tip = m_grid->GetCellStyle(index.row(), index.column()).toolTip;
        return tip.empty() ? QVariant() : QVariant(FormText(tip));
      }
      case Qt::TextAlignmentRole: {
        CellKind kind = m_grid->GetCellStyle(index.row(), index.column()).kind;
        return kind == CellKind::kText || kind == CellKind::kChoiceSpin
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
      }
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (m_grid == nullptr) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal && role == Qt::ForegroundRole && m_grid->HeaderColour(section).isValid())
      return m_grid->HeaderColour(section);
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && !m_grid->HeaderTip(section).isEmpty())
      return m_grid->HeaderTip(section);
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) return m_grid->HeaderText(section);
    return QString::number(section + 1);
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid() || m_grid == nullptr) return Qt::NoItemFlags;
    CellStyle style = m_grid->GetCellStyle(index.row(), index.column());
    // Either mark makes a cell uneditable, but the colours in data() follow readOnly alone, so a
    // style needs readOnly to look the part too.
    if (style.readOnly || style.kind == CellKind::kReadOnly) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    // The editor losing the focus to a refusal's message stores nothing a second time.
    if (CommitGuard::MessageShowing()) return false;
    // A refusal leaves the cell and its text for closeEditor and setEditorData; neither the
    // modified mark nor dataChanged follows.
    if (!m_grid->StoreCell(index.row(), index.column(), value.toString())) {
      m_grid->m_refusedAt = index;
      m_grid->m_refusedText = value.toString();
      return false;
    }
    m_grid->MarkModified();
    emit dataChanged(index, index);
    return true;
  }

  // The grid comes as an argument because m_grid is null before Attach, when a row count may
  // already be set. m_rows changes between the two reset calls, so the view drops its old indexes
  // along with it.
  void Resize(CBridgeGrid* grid, int rows) {
    beginResetModel();
    grid->m_rows = rows;
    endResetModel();
  }

 private:
  CBridgeGrid* m_grid = nullptr;
};

CBridgeGrid::CBridgeGrid(QWidget* parent) : QTableView(parent), m_model(std::make_unique<CBridgeGridModel>()) {
  setModel(m_model.get());
  setItemDelegate(new CBridgeGridDelegate(this));
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
}

CBridgeGrid::~CBridgeGrid() {
  // The members go before the QTableView base, so the view lets go of the model here, before
  // m_model deletes it.
  m_model->Detach();
  setModel(nullptr);
}

void CBridgeGrid::SetupGrid(std::function<void()> markModified) {
  m_markModified = std::move(markModified);
  // The styles have to exist before Attach, whose reset makes the view start asking for cells and
  // headers.
  InitStyles();
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  horizontalHeader()->setSectionsMovable(false);
  verticalHeader()->setSectionsMovable(false);
  setDragEnabled(false);
  m_model->Attach(this);
}

void CBridgeGrid::SetRowCount(int rows) {
  if (rows < 0) rows = 0;
  // A reset closes open editors and clears the current cell and the selection, so an unchanged
  // count skips it.
  if (rows == m_rows) return;
  QModelIndex current = currentIndex();
  m_model->Resize(this, rows);
  // The reset has cleared the current cell, so it is put back by number, held to the last row:
  // from row 9 with 5 rows left it lands on row 4.
  if (current.isValid() && rows > 0)
    setCurrentIndex(m_model->index(std::min(current.row(), rows - 1), current.column()));
}

void CBridgeGrid::Refresh() {
  if (ColumnCount() > 0) emit m_model->headerDataChanged(Qt::Horizontal, 0, ColumnCount() - 1);
  if (m_rows > 0 && ColumnCount() > 0)
    emit m_model->dataChanged(m_model->index(0, 0), m_model->index(m_rows - 1, ColumnCount() - 1));
  viewport()->update();
}

void CBridgeGrid::FitWidthToColumns() {
  // The frame and the row headers take their sizes from the style and the font only once
  // polished; a grid not yet shown is not.
  ensurePolished();
  verticalHeader()->ensurePolished();
  int width = 2 * frameWidth() + verticalHeader()->sizeHint().width();
  for (int c = 0; c < ColumnCount(); ++c) width += columnWidth(c);
  resize(width, height());
}

// Tab, Enter and the move after an editor closes all ask here for MoveNext or MovePrevious, so
// NextCell alone sets their order. Without a current cell the walk starts at the first one, if
// there are rows.
QModelIndex CBridgeGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action != MoveNext && action != MovePrevious) return QTableView::moveCursor(action, modifiers);
  QModelIndex current = currentIndex();
  if (!current.isValid()) return m_rows > 0 ? m_model->index(0, 0) : QModelIndex();
  CellPos next = NextCell({current.row(), current.column()}, m_rows, ColumnCount(), action == MovePrevious);
  return m_model->index(next.row, next.column);
}

void CBridgeGrid::keyPressEvent(QKeyEvent* event) {
  const bool backwards = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || IsEnter(event->key())) {
    QModelIndex next = moveCursor(backwards ? MovePrevious : MoveNext, event->modifiers());
    if (next.isValid()) setCurrentIndex(next);
    event->accept();
    return;
  }
  // Delete ends here, so the base class cannot take it as a key that starts an edit.
  if (event->key() == Qt::Key_Delete) {
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void CBridgeGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Only a key that leaves the cell is held back; when the focus goes elsewhere (another
  // control, the window closing) the editor closes and the refused text is dropped.
  if (!m_refusedAt.isValid() || hint == QAbstractItemDelegate::NoHint || !isVisible()) {
    m_refusedAt = QPersistentModelIndex();
    QTableView::closeEditor(editor, hint);
    return;
  }
  // A copy, because edit() leads to setEditorData, which clears m_refusedAt.
  const QModelIndex at = m_refusedAt;
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  setCurrentIndex(at);
  edit(at);
  m_refusedAt = QPersistentModelIndex();
}
