// The concept form of a concept window: the concept's dialog template, with the form
// binder's field binders laid on the record's fields (the twelve common ones, then the
// concept's own). The full concept view, with its validation, calculation and tabs, takes
// this place when the concepts come.
#pragma once
#include "app/core/CDocument.h"
#include "platform/win/CWnd.h"

class CConceptDoc;

class CConceptFormView : public CWnd, public IDocView {
 public:
  explicit CConceptFormView(CConceptDoc& doc);
  ~CConceptFormView() override;

  // Binds the form to the document's record: defaults for a new record, the record's
  // values for a loaded one (which then stays unmodified).
  void OnInitialUpdate();
  // The text fields are exchanged here; the other controls write the record as they change.
  BOOL UpdateData(BOOL saveAndValidate) override;
  // The document is going: the view forgets it.
  void Detach() { m_pDocument = nullptr; }

 private:
  CConceptDoc* m_pDocument;
};
