// A report layout (entry type 4): the title text index, the caption map, the ledger tables,
// the chart definitions and the optional texts (the paragraph keys). Its texts come from the
// caption section of its owner, the output definition built on it.
#pragma once
#include <cstdio>
#include <memory>
#include <vector>

#include "forms/stores/CLayoutColumnList.h"
#include "forms/stores/CLayoutTable.h"
#include "forms/stores/CStoreEntry.h"

class UI_OUTPUTDEF;
class CStringTable;

class CReportLayout : public CStoreEntry {
 public:
  // Flags whose texts follow the column lists, in this order.
  enum : WORD { kText16 = 16, kBodyParagraph = 32, kIntroductionParagraph = 64, kText128 = 128 };

  CReportLayout() = default;
  // The common header (flags, name) and the rest of the entry. Throws CStoreDamage.
  void Read(std::FILE* file);

  // The output definition that owns this layout now, and its caption section, whose texts
  // every text accessor here serves (the output definition passes its own section).
  void SetOwner(UI_OUTPUTDEF* owner, const CStringTable* captions);
  UI_OUTPUTDEF* GetOwner() const { return m_pOwner; }
  const CStringTable* GetCaptionSection() const { return m_pCaptions; }

  // String code of the caption section, taken directly ("INVALID STRING INDEX" and 0
  // while no section is set).
  const char* GetText(int code, int component) const;
  int GetComponentCount(int code) const;
  const char* GetSectionText(int n) const { return GetText(n, 0); }
  // The same with the code first mapped through the caption map.
  const char* GetCaptionText(int code) const { return GetCaptionComponent(code, 0); }
  const char* GetCaptionComponent(int code, int component) const;
  int GetCaptionComponentCount(int code) const;
  // The string index a caption code maps to; -1 beyond the map.
  int MapCaption(int code) const;

  BYTE GetTitleIndex() const { return m_nTitle; }
  int GetCaptionMapSize() const { return static_cast<int>(m_captionMap.size()); }
  int GetTableCount() const { return static_cast<int>(m_tables.size()); }
  CLayoutTable* GetTable(int i) const {
    return i >= 0 && i < GetTableCount() ? m_tables[static_cast<std::size_t>(i)].get() : nullptr;
  }
  int GetColumnListCount() const { return static_cast<int>(m_lists.size()); }
  CLayoutColumnList* GetColumnList(int i) const {
    return i >= 0 && i < GetColumnListCount() ? m_lists[static_cast<std::size_t>(i)].get() : nullptr;
  }
  // The text of flag 16, 32, 64 or 128; empty when the flag is not set.
  const CString& GetFlagText(WORD flag) const;
  // The keys of the body paragraph (flag 32) and of the introduction page (flag 64).
  const CString& GetBodyParagraphKey() const { return GetFlagText(kBodyParagraph); }
  const CString& GetIntroductionKey() const { return GetFlagText(kIntroductionParagraph); }

 private:
  BYTE m_nTitle = 0;
  std::vector<BYTE> m_captionMap;
  std::vector<std::unique_ptr<CLayoutTable>> m_tables;
  std::vector<std::unique_ptr<CLayoutColumnList>> m_lists;
  CString m_texts[4];  // flags 16, 32, 64, 128
  UI_OUTPUTDEF* m_pOwner = nullptr;
  const CStringTable* m_pCaptions = nullptr;
};
