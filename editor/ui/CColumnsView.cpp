/*
 * Edits the yearly columns together with the year counts and the mask that shape them. Cell edits
 * arrive through CColumnsGrid::StoreCell, control changes through OnNotify, and header clicks and
 * edit commands through their own methods. Cell edits, cut, paste and undo share one ColumnsEditor
 * and end in AfterTableChange, which shows the premium-paying years again and redraws. A change
 * that the rules turn down is reported through CommitGuard::Refuse.
 */
#include "editor/ui/CColumnsView.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>

#include "editor/core/BasicInfoRules.h"
#include "editor/core/BoundValueRules.h"
#include "editor/core/ViewTexts.h"

namespace {
constexpr double kZoom = 1.25;
}

CColumnsGrid::CColumnsGrid(CInternalBridgeInfo& data, ColumnsEditor& editor, QWidget* parent)
    : CBridgeGrid(parent), m_data(data), m_editor(editor) {}

// Runs inside the model's setData, which still uses the cell's index afterwards, so afterChange
// may redraw the grid but must not change its row count.
bool CColumnsGrid::StoreCell(int row, int column, const QString& text) {
  std::string message;
  if (!m_editor.StoreCell(row, column, CaseText(text), &message)) {
    CommitGuard::Refuse(message);
    return false;
  }
  if (afterChange) afterChange();
  return true;
}

QString CColumnsGrid::LoadCell(int row, int column) const {
  return FormText(m_editor.LoadCell(row, column));
}

CellStyle CColumnsGrid::GetColumnStyle(int) const { return m_value; }

CellStyle CColumnsGrid::GetCellStyle(int, int column) const {
  return ColumnPresent(m_data, column) ? m_value : m_absent;
}

void CColumnsGrid::InitStyles() {
  m_value = BaseStyle();
  m_value.kind = CellKind::kCurrency;
  m_absent = BaseStyle();
  m_absent.kind = CellKind::kReadOnly;
  m_absent.readOnly = true;
  m_absent.toolTip = ViewText(IDS_COLUMN_ABSENT_TIP);
}

QString CColumnsGrid::HeaderText(int column) const {
  return FormText(static_cast<UINT>(IDS_COLUMN_HEADER_0 + column));
}

QColor CColumnsGrid::HeaderColour(int column) const { return ColumnPresent(m_data, column) ? Qt::black : Qt::red; }

QString CColumnsGrid::HeaderTip(int column) const {
  if (!ColumnPresent(m_data, column)) return FormText(IDS_COLUMN_ABSENT_TIP);
  return FormText(column < kFirstOptionalColumn ? IDS_COLUMN_REQUIRED_TIP : IDS_COLUMN_OPTIONAL_TIP);
}

CColumnsView::CColumnsView(CInternalBridgeInfo& data, EditorViewContext context, QWidget* parent)
    : CEditorFormView(data, std::move(context), parent), m_editor(data) {
  resize(900, 613);
  auto notify = [this](int id, UINT code) { OnNotify(id, code); };
  auto place = [this, &notify](auto* control, int id, int x, const char* label) {
    auto* caption = new QLabel(FormLabel(IDD_COLUMNS, id, label), this);
    caption->setGeometry(x, 80, 200, 18);
    control->setGeometry(x, 100, 90, 24);
    control->SetControlId(id);
    control->SetNotify(notify);
    SetHelpId(control, ControlHelpId(IDD_COLUMNS, id));
  };
  m_years = new CSpinByteEdit(this);
  place(m_years, IDC_COLUMN_YEARS, 28, "Years");
  m_premiumYears = new CSpinByteEdit(this);
  place(m_premiumYears, IDC_PREMIUM_YEARS, 160, "Premium-paying years");
  m_mask = new CMaskEdit(this);
  place(m_mask, IDC_COLUMN_MASK, 340, "Column mask");
  // The grid shares this view's m_editor by reference and, as a child widget, is destroyed after
  // it, so its destructor must not use the editor.
  m_grid = new CColumnsGrid(data, m_editor, this);
  m_grid->setGeometry(28, 140, 844, 440);
  m_grid->afterChange = [this] { AfterTableChange(); };
  SetHelpId(m_grid, ControlHelpId(IDD_COLUMNS, IDC_COLUMNS_GRID));
  QObject::connect(m_grid->horizontalHeader(), &QHeaderView::sectionPressed, m_grid,
                   [this](int column) { OnHeaderClicked(column); });
}

void CColumnsView::SetUpOnce() {
  // SetupGrid sets single selection, so the selection mode below has to come after it.
  m_grid->SetupGrid([this] { MarkModified(); });
  // This grid selects blocks of cells for the edit commands; a header click selects none.
  m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  m_grid->horizontalHeader()->setSectionsClickable(true);
  m_grid->horizontalHeader()->setHighlightSections(false);
  QFont font = m_grid->font();
  font.setPointSizeF(font.pointSizeF() * kZoom);
  m_grid->setFont(font);
  m_grid->horizontalHeader()->setMinimumHeight(4 * m_grid->horizontalHeader()->sizeHint().height());
  m_grid->horizontalHeader()->setDefaultSectionSize(150);
  m_grid->horizontalHeader()->setTextElideMode(Qt::ElideNone);
  UpdateDepositYears(Data(), YearsInUse(Data()));
  // The mask is shown here but not typed; it changes through header clicks.
  m_mask->setEnabled(false);
}

void CColumnsView::Rebind() {
  CInternalBridgeInfo& d = Data();
  m_mask->Bind(CASE_FIELD(d, m_dwColumnMask), CBridgeCaseData::kRequiredColumns, 4095, MaskMode::kRequiredBits);
  m_years->Bind(CASE_FIELD(d, m_nYears), 1, MaximumColumnYears(d));
  m_premiumYears->Bind(CASE_FIELD(d, m_nPremiumYears), 1, MaximumPremiumYears(d));
  // Kept so that OnPremiumYearsChanged can go back to it when a new count is refused.
  m_acceptedPremiumYears = d.m_nPremiumYears;
  m_grid->SetRowCount(YearsInUse(d));
  // SetRowCount does nothing when the count is unchanged, so the redraw is asked for separately.
  ApplyColumnMask();
}

void CColumnsView::RefreshYearRanges() { Rebind(); }

void CColumnsView::ApplyColumnMask() { m_grid->Refresh(); }

void CColumnsView::AfterTableChange() {
  // The premium-paying years follow the premiums: show them and their range.
  m_premiumYears->Bind(CASE_FIELD(Data(), m_nPremiumYears), 1, MaximumPremiumYears(Data()));
  // Without this a later refusal would bring back a count older than the table change.
  m_acceptedPremiumYears = Data().m_nPremiumYears;
  m_grid->Refresh();
}

void CColumnsView::OnNotify(int id, UINT code) {
  if (code != VN_CHANGED) return;
  if (id == IDC_COLUMN_YEARS) {
    OnYearsChanged();
  } else if (id == IDC_PREMIUM_YEARS) {
    OnPremiumYearsChanged();
  } else if (id == IDC_COLUMN_MASK) {
    MarkModified();
    ApplyColumnMask();
  }
}

void CColumnsView::OnYearsChanged() {
  // The grid still has the old count while the case data holds the new one: after 20 is changed to
  // 25, old is 20. It has to be read before SetRowCount.
  const int old = m_grid->RowCount();
  MarkModified();
  ApplyYearsChange(Data(), old);
  m_grid->SetRowCount(YearsInUse(Data()));
  AfterTableChange();
}

void CColumnsView::OnPremiumYearsChanged() {
  // The new count is already in the case data when this runs. A year other than 0 refuses it: with
  // 5 accepted and 10 typed, 5 goes back into the field and the control, and the document is not
  // marked modified.
  if (int year = WithdrawalInDepositYears(Data())) {
    Data().m_nPremiumYears = m_acceptedPremiumYears;
    m_premiumYears->Bind(CASE_FIELD(Data(), m_nPremiumYears), 1, MaximumPremiumYears(Data()));
    CommitGuard::Refuse(ViewMessage(IDS_WITHDRAWAL_IN_DEPOSIT, {static_cast<long long>(year)}), [this] {
      m_premiumYears->setFocus(Qt::OtherFocusReason);
      m_premiumYears->selectAll();
    });
    return;
  }
  m_acceptedPremiumYears = Data().m_nPremiumYears;
  MarkModified();
}

void CColumnsView::OnHeaderClicked(int column) {
  // The column is switched first because the withdrawal check reads the case data; on a refusal a
  // second toggle puts it back. When ToggleColumn returns false the click ends without a redraw or
  // a modified mark.
  if (!ToggleColumn(Data(), column)) return;
  if (int year = WithdrawalInDepositYears(Data())) {
    ToggleColumn(Data(), column);
    CommitGuard::Refuse(ViewMessage(IDS_WITHDRAWAL_IN_DEPOSIT, {static_cast<long long>(year)}));
    return;
  }
  m_mask->Bind(CASE_FIELD(Data(), m_dwColumnMask), CBridgeCaseData::kRequiredColumns, 4095, MaskMode::kRequiredBits);
  OnNotify(IDC_COLUMN_MASK, VN_CHANGED);
}

bool CColumnsView::FocusInGrid() const {
  const QWidget* focus = QApplication::focusWidget();
  // An open cell editor is a descendant of the grid, so it counts as focus in the grid.
  return focus != nullptr && (focus == m_grid || m_grid->isAncestorOf(focus));
}

// Without a selection the current cell serves as a block of one. The bounds are inclusive, and the
// outputs stay unset when it returns false.
bool CColumnsView::Selection(int* top, int* left, int* bottom, int* right) const {
  const QItemSelection selection = m_grid->selectionModel()->selection();
  if (selection.isEmpty()) {
    QModelIndex current = m_grid->currentIndex();
    if (!current.isValid()) return false;
    *top = *bottom = current.row();
    *left = *right = current.column();
    return true;
  }
  const QItemSelectionRange& range = selection.first();
  *top = range.top();
  *left = range.left();
  *bottom = range.bottom();
  *right = range.right();
  return true;
}

bool CColumnsView::CanCopy() const {
  int t, l, b, r;
  return FocusInGrid() && Selection(&t, &l, &b, &r);
}

bool CColumnsView::CanPaste() const {
  return FocusInGrid() && m_grid->currentIndex().isValid() && !QApplication::clipboard()->text().isEmpty();
}

bool CColumnsView::CanUndo() const { return FocusInGrid() && m_editor.CanUndo(); }

void CColumnsView::Copy() {
  int top, left, bottom, right;
  if (!CanCopy() || !Selection(&top, &left, &bottom, &right)) return;
  QApplication::clipboard()->setText(FormText(m_editor.Copy(top, left, bottom, right)));
}

void CColumnsView::Cut() {
  int top, left, bottom, right;
  if (!CanCopy() || !Selection(&top, &left, &bottom, &right)) return;
  std::string text, message;
  if (!m_editor.Cut(top, left, bottom, right, &text, &message)) {
    CommitGuard::Refuse(message);
    return;
  }
  // The clipboard is written only after the cut succeeded, so a refused cut leaves its old
  // contents.
  QApplication::clipboard()->setText(FormText(text));
  MarkModified();
  AfterTableChange();
}

void CColumnsView::Paste() {
  if (!CanPaste()) return;
  std::string message;
  QModelIndex at = m_grid->currentIndex();
  int top, left, bottom, right;
  // Pasting starts at the block's top-left corner, not at the current cell: a drag from row 2 down
  // to row 5 leaves row 5 current, but the paste begins at row 2.
  if (Selection(&top, &left, &bottom, &right)) at = m_grid->model()->index(top, left);
  if (!m_editor.Paste(at.row(), at.column(), CaseText(QApplication::clipboard()->text()), &message)) {
    CommitGuard::Refuse(message);
    return;
  }
  MarkModified();
  AfterTableChange();
}

void CColumnsView::Undo() {
  if (!CanUndo()) return;
  std::string message;
  if (!m_editor.Undo(&message)) {
    CommitGuard::Refuse(message);
    return;
  }
  // An undo changes the case data again, so it marks the document modified and refreshes just as
  // an edit does.
  MarkModified();
  AfterTableChange();
}

std::unique_ptr<CColumnsView> MakeColumnsView(CInternalBridgeInfo& data, EditorViewContext context,
                                              QWidget* parent) {
  return std::make_unique<CColumnsView>(data, std::move(context), parent);
}
