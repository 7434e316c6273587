// The rates tab: the number of interest-rate bands and, for each, its rate and the
// policy year from which it applies.
#pragma once
#include <memory>

#include "editor/ui/BoundControls.h"
#include "editor/ui/CBridgeGrid.h"
#include "editor/ui/CEditorFormView.h"

class CRatesGrid : public CBridgeGrid {
 public:
  explicit CRatesGrid(CInternalBridgeInfo& data, QWidget* parent = nullptr);
  bool StoreCell(int row, int column, const QString& text) override;
  QString LoadCell(int row, int column) const override;
  CellStyle GetColumnStyle(int column) const override;
  CellStyle GetCellStyle(int row, int column) const override;
  void InitStyles() override;
  int ColumnCount() const override;
  QString HeaderText(int column) const override;

 private:
  // Held by reference and not owned, so the case data must outlive the grid.
  CInternalBridgeInfo& m_data;
  // Filled by InitStyles, which has to run before a style is asked for. RateStyleIndex must stay
  // within 0 to 2, as GetCellStyle does not check the index it gets.
  CellStyle m_styles[3];
};

class CRateFormView : public CEditorFormView {
 public:
  CRateFormView(CInternalBridgeInfo& data, EditorViewContext context, QWidget* parent = nullptr);

  CSpinByteEdit* BandCount() const { return m_count; }
  CRatesGrid* Grid() const { return m_grid; }
  // Expects the new count to be in the case data and the grid to have its former rows still.
  void OnRateCountChanged();

 protected:
  void SetUpOnce() override;
  void Rebind() override;

 private:
  // Both controls are created with this view as their Qt parent, which deletes them, so these
  // pointers own nothing.
  CSpinByteEdit* m_count;
  CRatesGrid* m_grid;
};

std::unique_ptr<CRateFormView> MakeRateFormView(CInternalBridgeInfo& data, EditorViewContext context,
                                                QWidget* parent = nullptr);
