/*
 * Shows the interest-rate bands as a count field above a two-column grid, both working on the same
 * case data. Text typed in a cell goes through StoreCell to the rate rules, which store it or give
 * back a message to show. A change of the count marks the case modified, lets the rules adjust the
 * bands, and then gives the grid its new number of rows.
 */
#include "editor/ui/CRateFormView.h"

#include <QHeaderView>
#include <QLabel>

#include "editor/core/BasicInfoRules.h"
#include "editor/core/BoundValueRules.h"
#include "editor/core/RatesRules.h"
#include "editor/core/ViewTexts.h"

namespace {
constexpr double kZoom = 1.25;
}

CRatesGrid::CRatesGrid(CInternalBridgeInfo& data, QWidget* parent) : CBridgeGrid(parent), m_data(data) {}

bool CRatesGrid::StoreCell(int row, int column, const QString& text) {
  std::string message;
  // The message is used only on refusal; the false result then tells the caller that the text was
  // not stored.
  if (StoreRateCell(m_data, row, column, CaseText(text), &message)) return true;
  CommitGuard::Refuse(message);
  return false;
}

QString CRatesGrid::LoadCell(int row, int column) const {
  return FormText(LoadRateCell(m_data, row, column));
}

// Style 2 is never a column's default, so it can reach the screen only through GetCellStyle.
CellStyle CRatesGrid::GetColumnStyle(int column) const { return m_styles[column == 0 ? 0 : 1]; }

CellStyle CRatesGrid::GetCellStyle(int row, int column) const { return m_styles[RateStyleIndex(row, column)]; }

void CRatesGrid::InitStyles() {
  for (int k = 0; k < 3; ++k) m_styles[k] = RateStyle(k);
}

int CRatesGrid::ColumnCount() const { return kRateColumns; }

QString CRatesGrid::HeaderText(int column) const {
  return FormText(column == 0 ? IDS_RATE_HEADER : IDS_START_YEAR_HEADER);
}

CRateFormView::CRateFormView(CInternalBridgeInfo& data, EditorViewContext context, QWidget* parent)
    : CEditorFormView(data, std::move(context), parent) {
  resize(787, 613);
  auto* label = new QLabel(FormLabel(IDD_RATES, IDC_BAND_COUNT, "Number of interest-rate bands"), this);
  label->setGeometry(28, 90, 260, 18);
  m_count = new CSpinByteEdit(this);
  m_count->setGeometry(28, 110, 70, 24);
  m_count->SetControlId(IDC_BAND_COUNT);
  m_count->SetNotify([this](int, UINT code) {
    if (code == VN_CHANGED) OnRateCountChanged();
  });
  m_grid = new CRatesGrid(data, this);
  m_grid->setGeometry(28, 150, 420, 260);
  SetHelpId(m_count, ControlHelpId(IDD_RATES, IDC_BAND_COUNT));
  SetHelpId(m_grid, ControlHelpId(IDD_RATES, IDC_RATES_GRID));
}

// Must run a single time per view: the zoom multiplies the grid's current font size, so 8 points
// become 10, and a second run would make them 12.5.
void CRateFormView::SetUpOnce() {
  m_grid->SetupGrid([this] { MarkModified(); });
  m_grid->setFocus();
  QFont font = m_grid->font();
  font.setPointSizeF(font.pointSizeF() * kZoom);
  m_grid->setFont(font);
  m_grid->setColumnWidth(0, 160);
  m_grid->setColumnWidth(1, 160);
  QHeaderView* header = m_grid->horizontalHeader();
  header->setMinimumHeight(2 * header->sizeHint().height());
}

void CRateFormView::Rebind() {
  m_count->Bind(CASE_FIELD(Data(), m_nBandCount), 1, CBridgeCaseData::kBands);
  m_grid->SetRowCount(RateBandsInUse(Data()));
  m_grid->FitWidthToColumns();  // its row headers are measured once it has rows
  m_grid->Refresh();
}

void CRateFormView::OnRateCountChanged() {
  // Read before SetRowCount below replaces it: the grid still has the rows from before the change.
  // With 3 rows shown and a new count of 5, the rules are given 3 as the old count.
  const int old = m_grid->RowCount();
  MarkModified();
  ApplyRateCountChange(Data(), old);
  m_grid->SetRowCount(RateBandsInUse(Data()));
  m_grid->Refresh();
}

std::unique_ptr<CRateFormView> MakeRateFormView(CInternalBridgeInfo& data, EditorViewContext context,
                                                QWidget* parent) {
  return std::make_unique<CRateFormView>(data, std::move(context), parent);
}
