/*
 * Edits one mask field of the case data through two controls and keeps them in step. A change in
 * the mask edit marks the document modified and reselects the list from the field; a change of the
 * selection writes the field and binds the edit to it again. The controls do not read each other,
 * since the field lies between them. The two concrete views differ in the field, maximum, texts
 * and entry count they pass to the shared base.
 */
#include "editor/ui/CDisallowedConceptsView.h"

#include <QLabel>

#include "editor/core/BasicInfoRules.h"
#include "editor/core/ConceptMaskRules.h"
#include "editor/core/ViewTexts.h"

CConceptMaskView::CConceptMaskView(CInternalBridgeInfo& data, EditorViewContext context, PackedField<DWORD> field,
                                   DWORD maximum, UINT firstText, int entries, QWidget* parent)
    : CEditorFormView(data, std::move(context), parent),
      m_field(field),
      m_maximum(maximum),
      m_firstText(firstText),
      m_entries(entries) {
  resize(787, 613);
  auto* label = new QLabel(FormLabel(IDD_DISALLOWED_CONCEPTS, IDC_CONCEPT_LIST, "Disallowed concepts"), this);
  label->setGeometry(28, 80, 300, 18);
  m_mask = new CMaskEdit(this);
  m_mask->setGeometry(28, 100, 160, 24);
  m_mask->SetControlId(IDC_CONCEPT_MASK);
  // SelectFromMask reads the field and not the edit, so this relies on the edit having stored its
  // value before it reports VN_CHANGED.
  m_mask->SetNotify([this](int, UINT code) {
    if (code != VN_CHANGED) return;
    MarkModified();
    SelectFromMask();
  });
  m_list = new QListWidget(this);
  m_list->setGeometry(28, 140, 300, 440);
  m_list->setSelectionMode(QAbstractItemView::MultiSelection);
  ApplyInputColours(m_list);
  // A selected entry stands out against the blue input ground.
  QPalette palette = m_list->palette();
  // Both groups are set so that the selection keeps these colours while the window is inactive.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, Qt::white);
    palette.setColor(group, QPalette::HighlightedText, QColor(0, 0, 255));
  }
  m_list->setPalette(palette);
  SetHelpId(m_mask, ControlHelpId(IDD_DISALLOWED_CONCEPTS, IDC_CONCEPT_MASK));
  SetHelpId(m_list, ControlHelpId(IDD_DISALLOWED_CONCEPTS, IDC_CONCEPT_LIST));
  QObject::connect(m_list, &QListWidget::itemSelectionChanged, m_list, [this] { OnSelectionChanged(); });
}

// Entries take consecutive text ids, entry 3 showing text m_firstText + 3. The list has to be
// filled before Rebind, which selects among the items it finds.
void CConceptMaskView::SetUpOnce() {
  for (int entry = 0; entry < m_entries; ++entry)
    m_list->addItem(FormText(m_firstText + static_cast<UINT>(entry)));
}

void CConceptMaskView::Rebind() {
  m_mask->Bind(m_field, 0, m_maximum, MaskMode::kRange);
  SelectFromMask();
}

// A setSelected that changes an item emits itemSelectionChanged. While m_selecting is set,
// OnSelectionChanged ignores it; otherwise a plain refresh would mark the document modified and
// store masks built from a half-finished selection.
void CConceptMaskView::SelectFromMask() {
  m_selecting = true;
  const DWORD mask = m_field.Get();
  for (int entry = 0; entry < m_list->count(); ++entry) m_list->item(entry)->setSelected(EntrySelected(mask, entry));
  m_selecting = false;
}

void CConceptMaskView::OnSelectionChanged() {
  if (m_selecting) return;
  std::vector<int> selected;
  for (int entry = 0; entry < m_list->count(); ++entry)
    if (m_list->item(entry)->isSelected()) selected.push_back(entry);
  MarkModified();
  m_field.Set(MaskFromSelection(m_field.Get(), selected, m_entries));
  m_mask->Bind(m_field, 0, m_maximum, MaskMode::kRange);
}

// 268435455 is 2^28 - 1, the value with bits 0 to 27 all set, so the maximum admits every
// combination of the 28 concepts.
CDisallowedConceptsView::CDisallowedConceptsView(CInternalBridgeInfo& data, EditorViewContext context,
                                                 QWidget* parent)
    : CConceptMaskView(data, std::move(context), CASE_FIELD(data, m_dwConceptMask1), 268435455, IDS_CONCEPT_1,
                       kConceptEntries, parent) {}

// 63 is 2^6 - 1, one bit for each of the six concepts; the first and third together make 1 + 4 =
// 5.
CDisallowedCustomConceptsView::CDisallowedCustomConceptsView(CInternalBridgeInfo& data, EditorViewContext context,
                                                             QWidget* parent)
    : CConceptMaskView(data, std::move(context), CASE_FIELD(data, m_dwConceptMask2), 63, IDS_CUSTOM_CONCEPT_1,
                       kCustomConceptEntries, parent) {}

std::unique_ptr<CDisallowedConceptsView> MakeDisallowedConceptsView(CInternalBridgeInfo& data,
                                                                    EditorViewContext context, QWidget* parent) {
  return std::make_unique<CDisallowedConceptsView>(data, std::move(context), parent);
}

std::unique_ptr<CDisallowedCustomConceptsView> MakeDisallowedCustomConceptsView(CInternalBridgeInfo& data,
                                                                                EditorViewContext context,
                                                                                QWidget* parent) {
  return std::make_unique<CDisallowedCustomConceptsView>(data, std::move(context), parent);
}
