// The first tab of the editor: the case-level fields. A change of the main insured is
// carried into the insureds table, and a change of age limits the columns' years.
#pragma once
#include <QLabel>
#include <memory>

#include "editor/ui/BoundControls.h"
#include "editor/ui/CEditorFormView.h"

// How the basic information form reaches the views beside it (the frame wires them).
struct BasicInfoLinks {
  std::function<void()> refreshColumns;      // the columns view rebinds its year spins
  std::function<void()> columnYearsChanged;  // the columns view resizes its grid to the years
  std::function<void()> insuredsChanged;     // the insureds view redraws its table
};

class CBasicInfoView : public CEditorFormView {
 public:
  CBasicInfoView(CInternalBridgeInfo& data, EditorViewContext context, BasicInfoLinks links = {},
                 QWidget* parent = nullptr);

  // The control of an id, for the frame's help and the tests.
  QWidget* Control(int id) const;

  void OnAgeChanged();
  void OnProductTypeChanged();
  void OnInsuredDataChanged();

 protected:
  void SetUpOnce() override;
  void Rebind() override;
  void EveryInitialUpdate() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnNotify(int id, UINT code);
  template <typename T>
  T* Make(int id, int x, int y, int width, const char* label);

  BasicInfoLinks m_links;
  CSpinByteEdit* m_formatCode;
  CBoundTextEdit* m_productName;
  CBoundTextEdit* m_clientName;
  CBoundTextEdit* m_agentName;
  CToggleEdit* m_gender;
  CToggleEdit* m_smokerClass;
  CBoundCurrencyEdit* m_faceAmount;
  CBoundPercentEdit* m_taxRate;
  CBoundPercentEdit* m_caseRate;
  CBoundCurrencyEdit* m_caseAmount;
  CSpinByteEdit* m_age;
  CBoundComboBox* m_productType;
  CBoundComboBox* m_dbType;
  CToggleEdit* m_exempt;
  CBoundTextEdit* m_libraryPath;
};

// The tab's factory for the main frame.
std::unique_ptr<CBasicInfoView> MakeBasicInfoView(CInternalBridgeInfo& data, EditorViewContext context,
                                                  BasicInfoLinks links = {}, QWidget* parent = nullptr);
