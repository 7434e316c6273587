/*
 * Keeps a map from concept index to view factory and builds a document's view from it. When no
 * factory yields a view, CreateConceptView falls back to CConceptRecordView, filled from the
 * document's template entry and record class. That view binds the record's fields but refuses to
 * calculate.
 */
#include "concepts/framework/ConceptViews.h"

#include <map>

#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptRecords.h"
#include "app/core/ConceptTable.h"
#include "forms/binders/UI_CONTROL.h"
#include "forms/records/CConceptRecord.h"
#include "platform/MessageBox.h"

namespace {
std::map<int, ConceptViewFactory>& Views() {
  // A local static is built on first use, so a registration made during another file's static
  // initialisation still finds a live map.
  static std::map<int, ConceptViewFactory> views;
  return views;
}
}  // namespace

void RegisterConceptView(int conceptIndex, ConceptViewFactory factory) { Views()[conceptIndex] = std::move(factory); }
void UnregisterConceptView(int conceptIndex) { Views().erase(conceptIndex); }
BOOL HasConceptView(int conceptIndex) { return Views().count(conceptIndex) != 0 ? TRUE : FALSE; }

std::unique_ptr<CConceptView> CreateConceptView(CConceptDoc& doc, UINT templateId) {
  std::unique_ptr<CConceptView> view;
  // An empty factory is skipped, since calling one would throw. A factory that returns null also
  // ends in the fallback below.
  if (auto it = Views().find(doc.GetConceptIndex()); it != Views().end() && it->second) view = it->second();
  if (view == nullptr) {
    const CONCEPT_ENTRY* row = doc.GetConceptTemplate() != nullptr ? doc.GetConceptTemplate()->m_pConceptEntry : nullptr;
    const ConceptRecordClass* recordClass = FindConceptRecord(doc.GetConceptIndex());
    view = std::make_unique<CConceptRecordView>(templateId, row != nullptr ? row->m_lpszDialogName : "",
                                                row != nullptr ? row->m_lpszIconName : "",
                                                recordClass != nullptr ? recordClass->validation : nullptr);
  }
  view->SetDocument(&doc);
  return view;
}

CConceptRecordView::CConceptRecordView(UINT templateId, const char* dialogName, const char* iconName,
                                       HVALIDATEPROC validation)
    : CConceptView(templateId, dialogName, iconName, validation, FALSE) {}

void CConceptRecordView::BindControls(BOOL bNew) {
  // The base class goes first; the loop below adds only the fields numbered from kCommonFields
  // upwards.
  CConceptView::BindControls(bNew);
  CConceptDoc* doc = GetDocument();
  CConceptRecord* record = GetConceptRecord();
  const ConceptRecordClass* recordClass = doc != nullptr ? FindConceptRecord(doc->GetConceptIndex()) : nullptr;
  if (record == nullptr || recordClass == nullptr || !recordClass->ownFields) return;
  const std::vector<UI_VALUEREF> own = recordClass->ownFields(*record);
  // Field k of the list belongs to binder kCommonFields + k, so the order of ownFields must match
  // the form. A field without a binder is passed over.
  for (std::size_t k = 0; k < own.size(); ++k)
    if (UI_CONTROL* binder = GetBinder(kCommonFields + static_cast<int>(k))) binder->Layout(own[k], bNew);
}

BOOL CConceptRecordView::Calculate() {
  AfxMessageBox("The calculation of this concept is not part of this version of FINOVAR yet: no chart or "
                "illustration of it can be made.",
                MB_OK | MB_ICONSTOP);
  return FALSE;
}
