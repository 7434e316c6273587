// The view class of each concept, by concept index. Each concept's view registers itself
// here as the concept is built; a concept that has its record but not yet its view is shown
// through the record view, which binds the record's fields and has no calculation.
#pragma once
#include <functional>
#include <memory>

#include "concepts/framework/CConceptView.h"

class CConceptDoc;

using ConceptViewFactory = std::function<std::unique_ptr<CConceptView>()>;

// Registers (or replaces) the view class of a concept index.
void RegisterConceptView(int conceptIndex, ConceptViewFactory factory);
void UnregisterConceptView(int conceptIndex);
BOOL HasConceptView(int conceptIndex);

// The concept's view on the document: the registered one, else the record view on dialog
// template templateId. The view is the document's view from here on.
std::unique_ptr<CConceptView> CreateConceptView(CConceptDoc& doc, UINT templateId);

// The form of a concept whose view is not part of the program yet: the twelve common
// fields, then the record's own in form-layout order. It cannot calculate: charts, prints
// and previews of it stop with a message.
class CConceptRecordView : public CConceptView {
 public:
  CConceptRecordView(UINT templateId, const char* dialogName, const char* iconName, HVALIDATEPROC validation);
  void BindControls(BOOL bNew) override;
  BOOL Calculate() override;
};
