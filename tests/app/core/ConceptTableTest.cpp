#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/core/ConceptTable.h"

namespace {

class ConceptTableTest : public ::testing::Test {
 protected:
  void TearDown() override { RestoreConceptTableOrder(); }
};

TEST_F(ConceptTableTest, RowsCodesAndNamesAgree) {
  EXPECT_EQ(g_ConceptTable[kConceptCount].m_nConceptIndex, -1);
  int concepts = 0, empty = 0;
  std::set<std::string> extensions;
  std::set<DWORD> helpIds;
  for (int r = 0; r < kConceptCount; ++r) {
    const CONCEPT_ENTRY& e = g_ConceptTable[r];
    if (e.IsEmpty()) {
      ++empty;
      EXPECT_EQ(e.m_nConceptIndex, 28);
      EXPECT_STREQ(e.m_lpszDialogName, "");
      EXPECT_STREQ(e.m_lpszIconName, "");
      continue;
    }
    ++concepts;
    const int i = e.m_nConceptIndex;
    EXPECT_EQ(i, r) << "rows are stored in concept-index order";
    // Dialog code = concept code, except RP_IS whose form is RP_ST.
    const std::string dialogCode = i == 6 ? "RP_ST" : g_ConceptCodes[i];
    EXPECT_EQ(e.m_lpszDialogName, "IDD_" + dialogCode);
    EXPECT_EQ(e.m_lpszIconName, "IDI_" + dialogCode);
    EXPECT_EQ(e.m_lpszViewClass, dialogCode + "_View");
    // The file dialogs and the shell find a concept by its extension: no two may share one.
    EXPECT_TRUE(extensions.insert(g_ConceptExtensions[i]).second) << g_ConceptExtensions[i];
    EXPECT_TRUE(helpIds.insert(g_ConceptHelpIds[i]).second) << g_ConceptHelpIds[i];
  }
  EXPECT_EQ(concepts, 34);
  EXPECT_EQ(empty, 4);
  EXPECT_STREQ(g_ConceptCodes[6], "RP_IS");
  EXPECT_STREQ(g_ConceptExtensions[6], ".rst");
  EXPECT_STREQ(g_ConceptExtensions[21], ".gca");
  EXPECT_STREQ(g_ConceptExtensions[37], ".wci");
  EXPECT_EQ(g_ConceptHelpIds[0], 152080u);
  EXPECT_EQ(g_ConceptHelpIds[37], 152097u);
  // The shared validation callbacks.
  EXPECT_STREQ(g_ConceptTable[9].m_lpszValidationClass, "CConceptView");
  EXPECT_STREQ(g_ConceptTable[12].m_lpszValidationClass, "CI_CAB_View");
  EXPECT_STREQ(g_ConceptTable[35].m_lpszValidationClass, "CConceptView");
  EXPECT_STREQ(g_ConceptTable[32].m_lpszValidationClass, "RP_ER_View");
}

TEST_F(ConceptTableTest, SortIsByNameWithoutRegardToCase) {
  // Names chosen so that a case-sensitive sort would differ: lower-case initials would
  // all sort after the capitals.
  std::map<int, std::string> names = {
      {0, "zeta"}, {1, "Alpha"}, {2, "beta"}, {5, "Delta"}, {6, "fin"}, {7, "Gamma"}, {28, "(unused)"}};
  auto name = [&names](int i) -> const char* {
    auto it = names.find(i);
    return it != names.end() ? it->second.c_str() : "Omega";
  };
  SortConceptTable(name);
  std::vector<std::string> order;
  for (int r = 0; r < kConceptCount; ++r) order.push_back(name(g_ConceptTable[r].m_nConceptIndex));
  // (unused) x4, Alpha, beta, Delta, fin, Gamma, Omega x28, zeta.
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "(unused)"}, {3, "(unused)"}, {4, "Alpha"}, {5, "beta"}, {6, "Delta"}, {7, "fin"},
      {8, "Gamma"},    {9, "Omega"},    {36, "Omega"}, {37, "zeta"}};
  for (const auto& [row, text] : expected) EXPECT_EQ(order[row], text) << row;
  EXPECT_EQ(g_ConceptTable[kConceptCount].m_nConceptIndex, -1) << "the terminator stays last";
  std::multiset<int> indexes;
  for (int r = 0; r < kConceptCount; ++r) indexes.insert(g_ConceptTable[r].m_nConceptIndex);
  EXPECT_EQ(indexes.count(28), 4u);
  EXPECT_EQ(indexes.size(), 38u);
  EXPECT_EQ(std::set<int>(indexes.begin(), indexes.end()).size(), 35u);
}

TEST_F(ConceptTableTest, FrenchTitlesSortInDictionaryOrder) {
  // Windows-1252 titles, given here in the order a French dictionary lists them.
  const std::vector<std::string> titles = {
      "Analyse de planification successorale",
      "C\x9Cur de l'entreprise",  // œ counts as "oe"
      "Coordination",
      "Entente de propri\xE9t\xE9 partag\xE9" "e",
      "\xC9pargne",
      "Epargne retraite",  // the same letters as above so far, then longer
      "\xC9tude",
      "Optimisation du FERR",
      "Pr\xE9servation du patrimoine - comparaison avec un placement",
      "Pr\xE9servation du patrimoine - rente assur\xE9" "e",
      "Projection de l'imp\xF4t sur les gains en capital",
      "Propri\xE9t\xE9 partag\xE9" "e",
      "Rente assur\xE9" "e de bienfaisance",
      "Soci\xE9t\xE9 - compte de dividendes en capital",
      "Soci\xE9t\xE9 - co\xFBt net de l'assurance",
  };
  // Stored in reverse, so that a stable sort keeping the rows as they stood fails.
  std::map<int, std::string> names;
  for (std::size_t i = 0; i < titles.size(); ++i) names[static_cast<int>(i)] = titles[titles.size() - 1 - i];
  auto name = [&names](int i) -> const char* {
    auto it = names.find(i);
    return it != names.end() ? it->second.c_str() : "\xFF";  // every other row after them
  };
  SortConceptTable(name);
  std::vector<std::string> order;
  for (std::size_t r = 0; r < titles.size(); ++r) order.push_back(name(g_ConceptTable[r].m_nConceptIndex));
  EXPECT_EQ(order, titles);
}

TEST_F(ConceptTableTest, CompareFoldsCaseThenAccents) {
  struct Case { const char* a; const char* b; int sign; };
  const Case cases[] = {
      {"\xC9T\xC9", "\xE9t\xE9", 0},            // ÉTÉ and été: only the case differs
      {"Retirement", "RETIREMENT", 0},
      {"Ret", "Retirement", -1},
      {"b", "A", 1},
      {nullptr, "", 0},
      {"Propri\xE9t\xE9", "Pr\xE9servation", 1},  // o after e, whatever the accent
      {"cote", "c\xF4te", -1},                      // the same letters: unaccented first
      {"c\xF4te", "coter", -1},                     // ... but letters come before accents
      {"\xC6gide", "aegide", 1},
      {"\x8Cuvre", "oeuvre", 1},
      {"Stra\xDF" "e", "strasse", 1},
  };
  for (const Case& c : cases) {
    const int r = CompareConceptNames(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << (c.a ? c.a : "(null)") << " / " << c.b;
    const int back = CompareConceptNames(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign) << "symmetric";
  }
}

TEST_F(ConceptTableTest, DocumentStrings) {
  struct Case { int conceptIndex; const char* name; int which; const char* expected; };
  const Case cases[] = {
      {32, "Early Retirement", 0, "FINOVAR Early Retirement"},
      {32, "Early Retirement", 1, "Concept"},
      {32, "Early Retirement", 2, "Early Retirement"},
      {32, "Early Retirement", 3, "Early Retirement (.rer)"},
      {32, "Early Retirement", 4, ".rer"},
      {32, "Early Retirement", 5, "FINOVAR_RP_ER"},
      {32, "Early Retirement", 6, "FINOVAR Early Retirement"},
      {6, "Income Stream", 5, "FINOVAR_RP_IS"},  // the code, not the dialog code
      {6, "Income Stream", 4, ".rst"},
      {32, "Early Retirement", 7, ""},
  };
  for (const Case& c : cases) {
    CString s("stale");
    EXPECT_TRUE(GetConceptDocString(c.conceptIndex, c.name, c.which, s));
    EXPECT_STREQ(s, c.expected) << c.conceptIndex << " " << c.which;
  }
  // The chart template has nothing to offer the chooser, the file dialogs or the shell.
  for (int which = 0; which <= 6; ++which) {
    CString s("stale");
    EXPECT_TRUE(GetConceptDocString(kChartConceptIndex, "ignored", which, s));
    EXPECT_STREQ(s, which == 1 ? "Concept" : "") << which;
  }
}

}  // namespace
