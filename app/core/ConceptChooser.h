// The File-New chooser's rules without its window: which templates it lists, where a
// concept's sample file lies, and how the compatibility verdict is shown.
#pragma once
#include <functional>
#include <vector>

#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptCompatibility.h"
#include "forms/values/CFileSpec.h"

struct ChooserEntry {
  CString name;  // the template's File-New name
  CConceptDocTemplate* tmpl;
};

// Concept templates (index below 38) with a non-empty name, in template order.
std::vector<ChooserEntry> ChooserEntries(const std::vector<CConceptDocTemplate*>& templates);

// "Sample" + the concept's extension in the data directory (upper-cased by the composer:
// the CG_CA sample is SAMPLE.GCA).
CString SampleFileFor(const CFileSpec& dataDir, int conceptIndex);
// The Sample button offers a file only when it exists and may be read and written.
BOOL IsSampleUsable(const char* path);

using SectionTextFn = std::function<const char*(int index)>;

// Shows each message of the verdict (a beep, then a box with the stop icon captioned
// text 11 of the application section) and returns whether the concept is accepted.
BOOL ShowCompatibilityVerdict(const ConceptCompatVerdict& verdict, const SectionTextFn& errorText,
                              const SectionTextFn& appText, const char* productName);
