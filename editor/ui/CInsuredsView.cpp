/*
 * Binds the policy type, the number of insureds and the grid to the case data, and keeps the three
 * consistent when one changes. The grid holds no data of its own: it loads and stores cells
 * through the insureds rules, which work on the case data. A change of type or count first lets
 * the rules adjust that data, and then the row count and cells are taken from it again. The order
 * matters, because the rows and the count's range are computed from the adjusted data.
 */
#include "editor/ui/CInsuredsView.h"

#include <QHeaderView>
#include <QLabel>

#include "editor/core/BasicInfoRules.h"
#include "editor/core/BoundValueRules.h"
#include "editor/core/InsuredsRules.h"
#include "editor/core/ViewTexts.h"

namespace {
constexpr int kColumnWidths[kInsuredColumns] = {259, 47, 82, 120, 131};
constexpr double kZoom = 1.25;
}  // namespace

CInsuredsGrid::CInsuredsGrid(CInternalBridgeInfo& data, QWidget* parent) : CBridgeGrid(parent), m_data(data) {}

// A refused value gives false, and its message goes to CommitGuard.
bool CInsuredsGrid::StoreCell(int row, int column, const QString& text) {
  std::string message;
  if (StoreInsuredCell(m_data, row, column, CaseText(text), &message)) return true;
  CommitGuard::Refuse(message);
  return false;
}

QString CInsuredsGrid::LoadCell(int row, int column) const {
  return FormText(LoadInsuredCell(m_data, row, column));
}

// Index 6 is no full style: it lends its read-only state to the column's own style, so the column
// keeps the rest of its look. Any other index names the style to use as it is.
CellStyle CInsuredsGrid::GetColumnStyle(int column) const {
  int index = InsuredStyleIndex(column, m_data.m_nPolicyType);
  if (index != 6) return m_styles[index];
  CellStyle style = m_styles[column];
  style.readOnly = m_styles[6].readOnly;
  return style;
}

void CInsuredsGrid::InitStyles() {
  for (int k = 0; k < 7; ++k) m_styles[k] = InsuredStyle(k);
}

int CInsuredsGrid::ColumnCount() const { return kInsuredColumns; }

QString CInsuredsGrid::HeaderText(int column) const {
  return FormText(static_cast<UINT>(IDS_INSURED_NAME + column));
}

CInsuredsView::CInsuredsView(CInternalBridgeInfo& data, EditorViewContext context, QWidget* parent)
    : CEditorFormView(data, std::move(context), parent) {
  resize(787, 613);
  // Both controls share this handler and are told apart by the control id they were given.
  auto notify = [this](int id, UINT code) {
    if (code != VN_CHANGED) return;
    if (id == IDC_INSURED_COUNT) OnInsuredCountChanged();
    else if (id == IDC_POLICY_TYPE) OnPolicyTypeChanged();
  };
  auto* policyLabel = new QLabel(FormLabel(IDD_INSUREDS, IDC_POLICY_TYPE, "Policy type"), this);
  policyLabel->setGeometry(28, 90, 200, 18);
  m_policyType = new CBoundComboBox(this);
  m_policyType->setGeometry(28, 110, 240, 24);
  m_policyType->SetControlId(IDC_POLICY_TYPE);
  m_policyType->SetNotify(notify);
  for (int k = 0; k < kPolicyTypeCount; ++k) m_policyType->addItem(FormText(PolicyTypeText(k)));
  auto* countLabel = new QLabel(FormLabel(IDD_INSUREDS, IDC_INSURED_COUNT, "Number of insureds"), this);
  countLabel->setGeometry(300, 90, 200, 18);
  m_count = new CSpinByteEdit(this);
  m_count->setGeometry(300, 110, 70, 24);
  m_count->SetControlId(IDC_INSURED_COUNT);
  m_count->SetNotify(notify);
  m_grid = new CInsuredsGrid(data, this);
  int width = 0;
  // Each width is cut to whole pixels before adding, just as SetUpOnce sets the columns: 323 + 58
  // + 102 + 150 + 163 = 796. The grid then becomes 836 wide and the form 892, more than the 787 it
  // started with.
  for (int w : kColumnWidths) width += static_cast<int>(w * kZoom);
  // The whole table shows without scrolling: five rows of the five zoomed columns.
  m_grid->setGeometry(28, 150, width + 40, 300);
  resize(std::max(width + 96, 787), 613);
  SetHelpId(m_policyType, ControlHelpId(IDD_INSUREDS, IDC_POLICY_TYPE));
  SetHelpId(m_count, ControlHelpId(IDD_INSUREDS, IDC_INSURED_COUNT));
  SetHelpId(m_grid, ControlHelpId(IDD_INSUREDS, IDC_INSUREDS_GRID));
}

void CInsuredsView::SetUpOnce() {
  m_grid->SetupGrid([this] { MarkModified(); });
  m_grid->setFocus();
  QFont font = m_grid->font();
  font.setPointSizeF(font.pointSizeF() * kZoom);
  m_grid->setFont(font);
  for (int c = 0; c < kInsuredColumns; ++c) m_grid->setColumnWidth(c, static_cast<int>(kColumnWidths[c] * kZoom));
  QHeaderView* header = m_grid->horizontalHeader();
  header->setMinimumHeight(2 * header->sizeHint().height());
}

// The range, its message and the enabled state follow from the policy type, so the count has to be
// bound again whenever the type changes.
void CInsuredsView::BindCount() {
  InsuredCountRange range = InsuredCountRangeFor(Data().m_nPolicyType);
  m_count->Bind(CASE_FIELD(Data(), m_nInsuredCount), range.lower, range.upper, range.message);
  m_count->setEnabled(range.enabled);
}

void CInsuredsView::Rebind() {
  BindCount();
  m_grid->SetRowCount(InsuredsInUse(Data()));
  m_grid->FitWidthToColumns();  // its row headers are measured once it has rows
  m_policyType->Bind(CASE_FIELD(Data(), m_nPolicyType));
  m_grid->Refresh();
}

// An initial update after the first does not run Rebind, so the enabled state of the count is set
// again here.
void CInsuredsView::EveryInitialUpdate() { m_count->setEnabled(Data().m_nPolicyType != kSingleLife); }

// The old count is read from the grid's rows, which still show the state before the change. It has
// to be taken before SetRowCount overwrites it.
void CInsuredsView::OnInsuredCountChanged() {
  const int old = m_grid->RowCount();
  MarkModified();
  ApplyInsuredCountChange(Data(), old);
  m_grid->SetRowCount(InsuredsInUse(Data()));
  m_grid->Refresh();
}

// The rules run first, since both the count's range and the number of rows are read from the data
// they adjust.
void CInsuredsView::OnPolicyTypeChanged() {
  ApplyPolicyTypeChange(Data());
  MarkModified();
  BindCount();
  m_grid->SetRowCount(InsuredsInUse(Data()));
  m_grid->Refresh();
}

// The leading :: picks the free function of the rules; without it the name would find this member,
// which takes no argument. The row count is left as it is and just the cells are reloaded.
void CInsuredsView::SyncWithMainInsured() {
  ::SyncWithMainInsured(Data());
  m_grid->Refresh();
}

std::unique_ptr<CInsuredsView> MakeInsuredsView(CInternalBridgeInfo& data, EditorViewContext context,
                                                QWidget* parent) {
  return std::make_unique<CInsuredsView>(data, std::move(context), parent);
}
