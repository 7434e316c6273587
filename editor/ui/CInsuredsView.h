// The insureds tab: the policy type, the number of insureds and the table of up to five
// insureds. The policy type decides what may be edited: a single life mirrors the main
// insured and is shown only; joint lives carry the contract's face amount.
#pragma once
#include <memory>

#include "editor/ui/BoundControls.h"
#include "editor/ui/CBridgeGrid.h"
#include "editor/ui/CEditorFormView.h"

class CInsuredsGrid : public CBridgeGrid {
 public:
  explicit CInsuredsGrid(CInternalBridgeInfo& data, QWidget* parent = nullptr);
  bool StoreCell(int row, int column, const QString& text) override;
  QString LoadCell(int row, int column) const override;
  CellStyle GetColumnStyle(int column) const override;
  void InitStyles() override;
  int ColumnCount() const override;
  QString HeaderText(int column) const override;

 private:
  CInternalBridgeInfo& m_data;
  CellStyle m_styles[7];
};

class CInsuredsView : public CEditorFormView {
 public:
  CInsuredsView(CInternalBridgeInfo& data, EditorViewContext context, QWidget* parent = nullptr);

  CBoundComboBox* PolicyType() const { return m_policyType; }
  CSpinByteEdit* InsuredCount() const { return m_count; }
  CInsuredsGrid* Grid() const { return m_grid; }

  void OnInsuredCountChanged();
  void OnPolicyTypeChanged();
  // The main insured has changed on the basic information form.
  void SyncWithMainInsured();

 protected:
  void SetUpOnce() override;
  void Rebind() override;
  void EveryInitialUpdate() override;

 private:
  void BindCount();

  CBoundComboBox* m_policyType;
  CSpinByteEdit* m_count;
  CInsuredsGrid* m_grid;
};

std::unique_ptr<CInsuredsView> MakeInsuredsView(CInternalBridgeInfo& data, EditorViewContext context,
                                                QWidget* parent = nullptr);
