// The two forms of the disallowed-concept masks: a mask edit beside a list of concept
// names, entry i standing for bit i. Neither is a tab of the main window; the masks pass
// through from the file read to the file written.
#pragma once
#include <QListWidget>
#include <memory>

#include "editor/ui/BoundControls.h"
#include "editor/ui/CEditorFormView.h"

class CConceptMaskView : public CEditorFormView {
 public:
  QListWidget* List() const { return m_list; }
  CMaskEdit* Mask() const { return m_mask; }

 protected:
  CConceptMaskView(CInternalBridgeInfo& data, EditorViewContext context, PackedField<DWORD> field, DWORD maximum,
                   UINT firstText, int entries, QWidget* parent);
  void SetUpOnce() override;
  void Rebind() override;

 private:
  void SelectFromMask();
  void OnSelectionChanged();

  PackedField<DWORD> m_field;
  DWORD m_maximum;
  UINT m_firstText;
  int m_entries;
  CMaskEdit* m_mask;
  QListWidget* m_list;
  bool m_selecting = false;
};

// Concept mask 1: 28 concepts, bits 0 to 27.
class CDisallowedConceptsView : public CConceptMaskView {
 public:
  CDisallowedConceptsView(CInternalBridgeInfo& data, EditorViewContext context, QWidget* parent = nullptr);
};

// Concept mask 2: the six concepts of table indexes 32 to 37.
class CDisallowedCustomConceptsView : public CConceptMaskView {
 public:
  CDisallowedCustomConceptsView(CInternalBridgeInfo& data, EditorViewContext context, QWidget* parent = nullptr);
};

std::unique_ptr<CDisallowedConceptsView> MakeDisallowedConceptsView(CInternalBridgeInfo& data,
                                                                    EditorViewContext context,
                                                                    QWidget* parent = nullptr);
std::unique_ptr<CDisallowedCustomConceptsView> MakeDisallowedCustomConceptsView(CInternalBridgeInfo& data,
                                                                                EditorViewContext context,
                                                                                QWidget* parent = nullptr);
