// Whether a concept may be illustrated for the loaded case: the File-New chooser's test,
// kept apart from the dialog so its rules can be driven without a window.
#pragma once
#include <string>
#include <vector>

// What the test needs to know about the case (from the case data after its load).
struct ConceptCaseFacts {
  bool hasWithdrawals = false;
  int productType = 0;     // 0 UL .. 4 term
  int dbType = 1;          // 0 level .. 3 increasing with no fund value
  int premiumPattern = 1;  // 1 level, 2 varying
  int premiumPeriod = 1;   // 1 whole projection, 2 limited, 4 single
  int premiumYears = 60;
  std::string productName;  // Windows-1252
};

// One box to show: text errorId of the error section, its "%s" filled with either the
// case's product name or text appTextIndex of the application section.
struct ConceptCompatMessage {
  int errorId;
  int appTextIndex = -1;      // -1: no text argument from the application section
  bool withProductName = false;
  bool operator==(const ConceptCompatMessage&) const = default;
};

struct ConceptCompatVerdict {
  bool accepted = false;
  std::vector<ConceptCompatMessage> messages;  // in the order they are shown
};

// conceptIndex 0..37; wnEdition: the installation is a WN edition, where warnings refuse.
ConceptCompatVerdict TestConceptCompatibility(int conceptIndex, const ConceptCaseFacts& facts,
                                              bool wnEdition);

// Fills the first "%s" of a stored message with arg ("%%" gives "%"); any other field is
// left as written, so a text of the store can never read arguments that are not there.
std::string FillMessage(const char* format, const char* arg);
