// The static concept table: one row per concept the program can offer, with the parallel
// arrays of codes, file extensions and help ids (ordered by concept index), and the table
// of case-data conditions each concept accepts.
#pragma once
#include <functional>

#include "platform/CString.h"
#include "platform/WinTypes.h"

// 38 concept indexes; 38 itself is the chart template, which has no row.
constexpr int kConceptCount = 38;
constexpr int kChartConceptIndex = 38;

// Row flags.
constexpr int kConceptHiddenOnly = 2;  // offered only in hidden mode (no row has it today)
constexpr int kConceptEmptyRow = 4;

struct CONCEPT_ENTRY {
  int m_nConceptIndex;            // -1 in the terminating row
  const char* m_lpszViewClass;    // run-time class name of the concept's view; null in empty rows
  int m_nFlags;
  const char* m_lpszIconName;     // "IDI_" + dialog code: the report layout and icon
  const char* m_lpszDialogName;   // "IDD_" + dialog code: the form layout and dialog
  // The class whose static Validation the concept's controls call back: the view itself,
  // or a shared base ("CConceptView", "CI_CAB_View"). Resolved when the views exist.
  const char* m_lpszValidationClass;

  bool IsEmpty() const { return (m_nFlags & kConceptEmptyRow) != 0 || m_lpszViewClass == nullptr; }
};

// 38 rows and the terminator. Sorted once at start-up: code reaching a concept goes
// through m_nConceptIndex, never through a row's position.
extern CONCEPT_ENTRY g_ConceptTable[kConceptCount + 1];

// By concept index.
extern const char* const g_ConceptCodes[kConceptCount];
extern const char* const g_ConceptExtensions[kConceptCount];  // with the dot: ".eii"
extern const DWORD g_ConceptHelpIds[kConceptCount];           // help topic of the concept

struct CONCEPT_COMPAT {
  BYTE m_bWithdrawals;    // 1: a case with withdrawals is accepted without further tests
  DWORD m_dwProduct;      // bit p: product type p allowed
  DWORD m_dwDeathBenefit; // bit d: death-benefit type d allowed
  DWORD m_dwPattern;      // ANDed with the premium pattern (1 level, 2 varying)
  DWORD m_dwPeriod;       // ANDed with the premium period (1 whole, 2 limited, 4 single)
  BYTE m_bWarningOnly;    // 1: a failed test warns but accepts (outside the WN edition)
};

// By concept index.
extern const CONCEPT_COMPAT g_ConceptCompat[kConceptCount];

// The name of a concept by index (text [index] of the Windows-version section).
using ConceptNameFn = std::function<const char*(int conceptIndex)>;

// Dictionary order over Windows-1252: letters compare without their accents and case
// ("Propriété" after "Préservation", "Épargne" beside "Entente"), the ligatures as their
// two letters (œ as "oe"); names equal so far put the unaccented spelling first, and
// names differing only in case are equal. Returns <0, 0, >0.
int CompareConceptNames(const char* a, const char* b);

// Sorts the 38 rows in place by concept name; the terminator stays last.
void SortConceptTable(const ConceptNameFn& name);
// Puts the rows back in concept-index order (tests, and a second start in one process).
void RestoreConceptTableOrder();

// The document strings of a concept template (see CConceptDocTemplate::GetDocString):
// index 0 window title .. 6 registry type name. The chart template (38) has only "Concept".
BOOL GetConceptDocString(int conceptIndex, const char* name, int which, CString& out);
