#include "forms/output/UI_OUTPUTDEF.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "forms/output/CDocTextFile.h"
#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CStoreHolds.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"

namespace {
// Every live definition, oldest first. A report layout is one cached object for all the
// definitions of its concept (a second document, a document made anew): when its owner goes
// while others remain, the youngest of them takes it over with its own captions.
std::vector<UI_OUTPUTDEF*>& LiveDefinitions() {
  static std::vector<UI_OUTPUTDEF*> live;
  return live;
}
}  // namespace

UI_OUTPUTDEF::UI_OUTPUTDEF(const char* layoutName) {
  CLayoutFile* layouts = GetLayoutStore();
  CStringTableFile* texts = GetTextStore();
  if (layouts != nullptr) m_pLayout = layouts->GetReportLayout(layouts->Find(layoutName));
  char section[64];
  std::snprintf(section, sizeof section, "ST_%.55s", layoutName);
  if (texts != nullptr) {
    int language = GetLanguageQuestions().IsFrenchOutput() ? CStringTableFile::kFrench : CStringTableFile::kEnglish;
    m_pCaptions = texts->GetTable(texts->Load(section, language));
  }
  // The stores report a missing layout or section themselves; without a layout the
  // definition simply has no groups.
  if (m_pLayout == nullptr) return;
  m_strLayoutName = layoutName;
  CStoreHolds::Layouts().Hold(layoutName);
  LiveDefinitions().push_back(this);
  m_pLayout->SetOwner(this, m_pCaptions);
  m_nGroups = m_pLayout->GetTableCount();
  m_pGroups = std::make_unique<UI_OUTPUTGROUP[]>(static_cast<std::size_t>(m_nGroups));
  for (int g = 0; g < m_nGroups; ++g) {
    CLayoutTable* table = m_pLayout->GetTable(g);
    if (table->TestFlag(CLayoutTable::kNoResults)) m_pGroups[g].SetTable(table);
    else m_pGroups[g].AllocateColumns(table);
  }
}

UI_OUTPUTDEF::~UI_OUTPUTDEF() {
  if (m_pLayout == nullptr) return;
  CStoreHolds::Layouts().Release(m_strLayoutName.c_str());
  std::vector<UI_OUTPUTDEF*>& live = LiveDefinitions();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (m_pLayout->GetOwner() != this) return;
  // The layout and the section stay in their stores; the captions leave the layout only
  // with the last definition on it.
  auto heir = std::find_if(live.rbegin(), live.rend(), [this](const UI_OUTPUTDEF* d) { return d->m_pLayout == m_pLayout; });
  if (heir != live.rend()) m_pLayout->SetOwner(*heir, (*heir)->m_pCaptions);
  else m_pLayout->SetOwner(nullptr, nullptr);
}

void UI_OUTPUTDEF::TrimColumns() {
  for (int g = 0; g < m_nGroups; ++g) {
    CLayoutTable* table = m_pGroups[g].GetTable();
    if (table != nullptr && !table->TestFlag(CLayoutTable::kNoResults)) m_pGroups[g].TrimColumns();
  }
}

int UI_OUTPUTDEF::PrintTextBlock(const char* key, BOOL keepLast) {
  return g_pDocTextFile != nullptr ? g_pDocTextFile->PrintParagraph(key, keepLast) : 0;
}
