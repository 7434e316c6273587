/*
 * Connects a concept document's record to its dialog controls. The first update lays the form's
 * binders over the record's fields, then fills the text controls and turns on validation;
 * UpdateData copies text either way between the controls and the strings their binders hold. Both
 * reach the form through the document and do nothing once it is detached.
 */
#include "app/ui/CConceptFormView.h"

#include <vector>

#include "app/core/CConceptDoc.h"
#include "app/core/ConceptRecords.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/binders/UI_FORMSET.h"
#include "forms/binders/UI_TEXT.h"
#include "forms/records/CConceptRecord.h"

CConceptFormView::CConceptFormView(CConceptDoc& doc) : m_pDocument(&doc) {}

CConceptFormView::~CConceptFormView() {
  if (GetSafeHwnd() != nullptr) UnsubclassWindow();
}

void CConceptFormView::OnInitialUpdate() {
  CConceptDoc* doc = m_pDocument;
  if (doc == nullptr || doc->m_pFormSet == nullptr || doc->m_pRecord == nullptr) return;
  const BOOL wasModified = doc->IsModified();
  UI_FORMSET& form = *doc->m_pFormSet;
  form.SetWindow(this);
  if (!form.CreateElements()) return;  // a form without its layout shows its controls unbound
  CConceptRecord& record = *doc->m_pRecord;
  std::vector<UI_VALUEREF> fields = CommonRecordFields(record);
  if (const ConceptRecordClass* recordClass = FindConceptRecord(doc->GetConceptIndex()))
    if (recordClass->ownFields)
      for (const UI_VALUEREF& f : recordClass->ownFields(record)) fields.push_back(f);
  const BOOL reset = record.IsCreatedForLoading() ? FALSE : TRUE;
  // Fields and binders pair by position, so the order of the fields must match the form's: after
  // twelve common fields, the concept's first own one goes to binder 12. A surplus on either side
  // stays unbound.
  for (int i = 0; i < form.GetFieldCount() && i < static_cast<int>(fields.size()); ++i)
    if (UI_CONTROL* binder = form.GetBinder(i)) binder->Layout(fields[static_cast<std::size_t>(i)], reset);
  UpdateData(FALSE);
  form.ShowActiveFields();
  form.InstallValidation();
  // Showing the loaded values is no change of them.
  if (!wasModified) doc->SetModifiedFlag(FALSE);
}

// Nothing is validated here: the result is TRUE on every path, even without a document.
BOOL CConceptFormView::UpdateData(BOOL saveAndValidate) {
  CConceptDoc* doc = m_pDocument;
  if (doc == nullptr || doc->m_pFormSet == nullptr) return TRUE;
  UI_FORMSET& form = *doc->m_pFormSet;
  for (int i = 0; i < form.GetFieldCount(); ++i) {
    auto* text = dynamic_cast<UI_TEXT*>(form.GetBinder(i));
    if (text == nullptr || text->GetString() == nullptr) continue;
    CWnd* control = text->GetControl();
    if (control->GetSafeHwnd() == nullptr) continue;
    if (saveAndValidate) *text->GetString() = control->GetWindowText();
    else control->SetWindowText(*text->GetString());
  }
  return TRUE;
}
