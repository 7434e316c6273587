#include "app/core/ConceptTable.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {
constexpr int kEmpty = kConceptEmptyRow;
}  // namespace

CONCEPT_ENTRY g_ConceptTable[kConceptCount + 1] = {
    {0, "EP_II_View", 0, "IDI_EP_II", "IDD_EP_II", "EP_II_View"},
    {1, "EP_IS_View", 0, "IDI_EP_IS", "IDD_EP_IS", "EP_IS_View"},
    {2, "EP_IA_View", 0, "IDI_EP_IA", "IDD_EP_IA", "EP_IA_View"},
    {3, "TP_CG_View", 0, "IDI_TP_CG", "IDD_TP_CG", "TP_CG_View"},
    {4, "RP_IG_View", 0, "IDI_RP_IG", "IDD_RP_IG", "RP_IG_View"},
    {5, "RP_IR_View", 0, "IDI_RP_IR", "IDD_RP_IR", "RP_IR_View"},
    // Code RP_IS, but the form, layouts and classes carry the name RP_ST.
    {6, "RP_ST_View", 0, "IDI_RP_ST", "IDD_RP_ST", "RP_ST_View"},
    {7, "RP_RC_View", 0, "IDI_RP_RC", "IDD_RP_RC", "RP_RC_View"},
    {8, "RP_TS_View", 0, "IDI_RP_TS", "IDD_RP_TS", "RP_TS_View"},
    {9, "CI_CD_View", 0, "IDI_CI_CD", "IDD_CI_CD", "CConceptView"},
    {10, "CI_NC_View", 0, "IDI_CI_NC", "IDD_CI_NC", "CConceptView"},
    {11, "CI_SD_View", 0, "IDI_CI_SD", "IDD_CI_SD", "CConceptView"},
    {12, "CI_BO_View", 0, "IDI_CI_BO", "IDD_CI_BO", "CI_CAB_View"},
    {13, "CI_CR_View", 0, "IDI_CI_CR", "IDD_CI_CR", "CI_CAB_View"},
    {14, "CI_ES_View", 0, "IDI_CI_ES", "IDD_CI_ES", "CI_CAB_View"},
    {15, "CI_KP_View", 0, "IDI_CI_KP", "IDD_CI_KP", "CI_CAB_View"},
    {16, "CI_LC_View", 0, "IDI_CI_LC", "IDD_CI_LC", "CI_LC_View"},
    {17, "CI_IA_View", 0, "IDI_CI_IA", "IDD_CI_IA", "CI_IA_View"},
    {18, "PM_AM_View", 0, "IDI_PM_AM", "IDD_PM_AM", "PM_AM_View"},
    {19, "PM_RM_View", 0, "IDI_PM_RM", "IDD_PM_RM", "PM_RM_View"},
    {20, "PM_IR_View", 0, "IDI_PM_IR", "IDD_PM_IR", "PM_IR_View"},
    {21, "CG_CA_View", 0, "IDI_CG_CA", "IDD_CG_CA", "CG_CA_View"},
    {22, "CG_CI_View", 0, "IDI_CG_CI", "IDD_CG_CI", "CG_CI_View"},
    {23, "CG_IA_View", 0, "IDI_CG_IA", "IDD_CG_IA", "CG_IA_View"},
    {24, "MI_IR_View", 0, "IDI_MI_IR", "IDD_MI_IR", "CConceptView"},
    {25, "MI_SD_View", 0, "IDI_MI_SD", "IDD_MI_SD", "CConceptView"},
    {26, "RP_CR_View", 0, "IDI_RP_CR", "IDD_RP_CR", "RP_CR_View"},
    {27, "RP_SD_View", 0, "IDI_RP_SD", "IDD_RP_SD", "RP_SD_View"},
    // Four reserved rows; all carry concept index 28.
    {28, nullptr, kEmpty, "", "", nullptr},
    {28, nullptr, kEmpty, "", "", nullptr},
    {28, nullptr, kEmpty, "", "", nullptr},
    {28, nullptr, kEmpty, "", "", nullptr},
    {32, "RP_ER_View", 0, "IDI_RP_ER", "IDD_RP_ER", "RP_ER_View"},
    {33, "RP_SR_View", 0, "IDI_RP_SR", "IDD_RP_SR", "RP_SR_View"},
    {34, "TP_AP_View", 0, "IDI_TP_AP", "IDD_TP_AP", "TP_AP_View"},
    {35, "WN_SD_View", 0, "IDI_WN_SD", "IDD_WN_SD", "CConceptView"},
    {36, "WN_PE_View", 0, "IDI_WN_PE", "IDD_WN_PE", "WN_PE_View"},
    {37, "WN_CI_View", 0, "IDI_WN_CI", "IDD_WN_CI", "WN_CI_View"},
    {-1, nullptr, 0, nullptr, nullptr, nullptr},
};

const char* const g_ConceptCodes[kConceptCount] = {
    "EP_II", "EP_IS", "EP_IA", "TP_CG", "RP_IG", "RP_IR", "RP_IS", "RP_RC", "RP_TS", "CI_CD",
    "CI_NC", "CI_SD", "CI_BO", "CI_CR", "CI_ES", "CI_KP", "CI_LC", "CI_IA", "PM_AM", "PM_RM",
    "PM_IR", "CG_CA", "CG_CI", "CG_IA", "MI_IR", "MI_SD", "RP_CR", "RP_SD", "XX_XX", "XX_XX",
    "XX_XX", "XX_XX", "RP_ER", "RP_SR", "TP_AP", "WN_SD", "WN_PE", "WN_CI"};

const char* const g_ConceptExtensions[kConceptCount] = {
    ".eii", ".eis", ".eia", ".tcg", ".rig", ".rir", ".rst", ".rrc", ".rts", ".ccd",
    ".cnc", ".csd", ".cbo", ".ccr", ".ces", ".ckp", ".clc", ".cia", ".pam", ".prm",
    ".pir", ".gca", ".gci", ".gia", ".mir", ".msd", ".rcr", ".rsd", ".xxx", ".xxx",
    ".xxx", ".xxx", ".rer", ".rsr", ".tap", ".wsd", ".wpe", ".wci"};

const DWORD g_ConceptHelpIds[kConceptCount] = {
    152080, 152078, 152079, 152066, 152077, 152081, 152088, 152086, 152089, 152065,
    152085, 152074, 152070, 152073, 152075, 152072, 152084, 152071, 152064, 152087,
    152082, 152067, 152068, 152069, 152083, 152076, 152091, 152094, 0,      0,
    0,      0,      152090, 152092, 152093, 152095, 152096, 152097};

const CONCEPT_COMPAT g_ConceptCompat[kConceptCount] = {
    {0, 13, 255, 1, 255, 0},    // 0 EP_II
    {0, 13, 255, 255, 255, 0},  // 1 EP_IS
    {0, 2, 1, 1, 1, 1},         // 2 EP_IA
    {0, 13, 6, 255, 255, 0},    // 3 TP_CG
    {1, 5, 255, 255, 6, 0},     // 4 RP_IG
    {0, 13, 255, 255, 6, 0},    // 5 RP_IR
    {1, 5, 255, 255, 6, 0},     // 6 RP_IS
    {1, 5, 255, 255, 6, 0},     // 7 RP_RC
    {0, 5, 255, 255, 6, 0},     // 8 RP_TS
    {0, 255, 255, 255, 255, 0}, // 9 CI_CD
    {0, 255, 255, 255, 255, 0}, // 10 CI_NC
    {0, 13, 6, 255, 255, 0},    // 11 CI_SD
    {0, 13, 255, 255, 255, 0},  // 12 CI_BO
    {0, 13, 255, 255, 255, 0},  // 13 CI_CR
    {0, 13, 255, 255, 255, 0},  // 14 CI_ES
    {0, 13, 255, 255, 255, 0},  // 15 CI_KP
    {0, 7, 255, 1, 1, 0},       // 16 CI_LC
    {0, 2, 1, 1, 1, 1},         // 17 CI_IA
    {0, 13, 255, 1, 1, 0},      // 18 PM_AM
    {0, 13, 255, 255, 255, 0},  // 19 PM_RM
    {0, 3, 255, 1, 1, 0},       // 20 PM_IR
    {0, 255, 255, 255, 255, 0}, // 21 CG_CA
    {0, 13, 255, 255, 255, 0},  // 22 CG_CI
    {0, 2, 1, 1, 1, 1},         // 23 CG_IA
    {0, 13, 255, 255, 255, 0},  // 24 MI_IR
    {0, 13, 6, 255, 255, 0},    // 25 MI_SD
    {0, 13, 255, 255, 6, 0},    // 26 RP_CR
    {1, 5, 255, 255, 6, 0},     // 27 RP_SD
    {1, 0, 0, 0, 0, 0},         // 28-31 reserved
    {1, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0},
    {1, 5, 6, 255, 2, 0},       // 32 RP_ER
    {1, 5, 255, 255, 2, 0},     // 33 RP_SR
    {0, 13, 255, 255, 255, 0},  // 34 TP_AP
    {0, 13, 6, 255, 255, 0},    // 35 WN_SD
    {0, 13, 6, 255, 255, 0},    // 36 WN_PE
    {0, 13, 255, 255, 255, 0},  // 37 WN_CI
};

namespace {

// Windows-1252 lower case: ASCII, and the accented capitals 0xC0..0xDE (0xD7 is the
// multiplication sign), plus the three capitals that live elsewhere in the code page.
unsigned char FoldCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);  // Š Œ Ž
  if (c == 0x9F) return 0xFF;                                                          // Ÿ
  return c;
}

// A lower-case Windows-1252 letter without its accent: one or two plain letters; any
// other byte stands for itself.
const char* BaseLetters(unsigned char c) {
  static const char* const kLatin1[32] = {  // 0xE0..0xFF
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
      "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y"};
  if (c >= 0xE0) return kLatin1[c - 0xE0];
  switch (c) {
    case 0xDF: return "ss";
    case 0x9A: return "s";
    case 0x9C: return "oe";
    case 0x9E: return "z";
    default: return nullptr;
  }
}

// The name as a dictionary compares it first: case folded, accents dropped, ligatures spelt out.
std::string DictionaryKey(const unsigned char* s) {
  std::string key;
  for (; *s != 0; ++s) {
    const unsigned char c = FoldCase(*s);
    const char* base = BaseLetters(c);
    if (base != nullptr) key += base;
    else key += static_cast<char>(c);
  }
  return key;
}

// The original order, taken before the first sort.
const CONCEPT_ENTRY* OriginalOrder() {
  static CONCEPT_ENTRY saved[kConceptCount + 1];
  static bool taken = false;
  if (!taken) {
    std::copy(std::begin(g_ConceptTable), std::end(g_ConceptTable), saved);
    taken = true;
  }
  return saved;
}

}  // namespace

int CompareConceptNames(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a ? a : "");
  const auto* y = reinterpret_cast<const unsigned char*>(b ? b : "");
  const int letters = DictionaryKey(x).compare(DictionaryKey(y));
  if (letters != 0) return letters < 0 ? -1 : 1;
  // The same letters: the accents decide, the unaccented spelling first (every accented
  // letter lies above ASCII), so the order never depends on where a row stood.
  for (;; ++x, ++y) {
    unsigned char cx = FoldCase(*x), cy = FoldCase(*y);
    if (cx != cy) return cx < cy ? -1 : 1;
    if (cx == 0) return 0;
  }
}

void SortConceptTable(const ConceptNameFn& name) {
  OriginalOrder();
  std::stable_sort(g_ConceptTable, g_ConceptTable + kConceptCount,
                   [&name](const CONCEPT_ENTRY& a, const CONCEPT_ENTRY& b) {
                     return CompareConceptNames(name(a.m_nConceptIndex), name(b.m_nConceptIndex)) < 0;
                   });
}

void RestoreConceptTableOrder() {
  const CONCEPT_ENTRY* saved = OriginalOrder();
  std::copy(saved, saved + kConceptCount + 1, g_ConceptTable);
}

BOOL GetConceptDocString(int conceptIndex, const char* name, int which, CString& out) {
  out.Empty();
  if (conceptIndex < 0 || conceptIndex >= kConceptCount) {
    // The chart template: a document name and nothing the dialogs or the shell would list.
    if (which == 1) out = "Concept";
    return TRUE;
  }
  const char* code = g_ConceptCodes[conceptIndex];
  const char* ext = g_ConceptExtensions[conceptIndex];
  const char* n = name ? name : "";
  switch (which) {
    case 0: out = CString("FINOVAR ") + n; break;
    case 1: out = "Concept"; break;
    case 2: out = n; break;
    case 3: out = CString(n) + " (" + ext + ")"; break;
    case 4: out = ext; break;
    case 5: out = CString("FINOVAR_") + code; break;
    case 6: out = CString("FINOVAR ") + n; break;
    default: break;
  }
  return TRUE;
}
