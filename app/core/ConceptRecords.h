// The record class of each concept, by concept index. Each concept's record registers
// itself here as the concept is built; the document creates its record through this
// table and refuses a concept whose record is not part of the program yet.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "forms/binders/UI_VALUEREF.h"
#include "forms/records/CConceptRecord.h"
#include "platform/CString.h"
#include "platform/widge32/Widge32.h"

struct ConceptRecordClass {
  // A record with its defaults.
  std::function<std::unique_ptr<CConceptRecord>()> create;
  // The concept's exported validation callback, handed to the form's controls.
  HVALIDATEPROC validation = nullptr;
  // The concept's own fields after the twelve common ones, in form-layout order: what the
  // form binds field 12, 13, ... to. Empty for a record with only the common fields.
  std::function<std::vector<UI_VALUEREF>(CConceptRecord&)> ownFields;
};

// Registers (or replaces) the record class of a concept index.
void RegisterConceptRecord(int conceptIndex, ConceptRecordClass recordClass);
void UnregisterConceptRecord(int conceptIndex);
// Null when the concept has no record class in the program.
const ConceptRecordClass* FindConceptRecord(int conceptIndex);

// The name of a concept's record class ("RP_ER_Record"; "CI_CAB_Record" for the four
// CI_CAB concepts); null for the empty rows and the chart template.
const char* ConceptRecordClassName(int conceptIndex);

// What New and Open say for a concept without its record class; name is the concept's
// title in the interface language.
CString MissingRecordMessage(int conceptIndex, const char* name);

// The addresses of the twelve common fields, in the binding order of every form.
std::vector<UI_VALUEREF> CommonRecordFields(CConceptRecord& record);
