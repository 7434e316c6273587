#include "forms/stores/CReportLayout.h"

#include "forms/stores/CStringTable.h"
#include "forms/stores/StoreInput.h"

namespace {
constexpr WORD kTextFlags[4] = {CReportLayout::kText16, CReportLayout::kBodyParagraph,
                                CReportLayout::kIntroductionParagraph, CReportLayout::kText128};
}

void CReportLayout::Read(std::FILE* file) {
  ReadHeader(file);
  BYTE counts[4];
  store::ReadBytes(file, counts, sizeof counts, "a report layout's counts");
  m_nTitle = counts[0];
  m_captionMap.resize(counts[1]);
  store::ReadBytes(file, m_captionMap.data(), m_captionMap.size(), "the caption map");
  for (int i = 0; i < counts[2]; ++i) {
    m_tables.push_back(std::make_unique<CLayoutTable>(this));
    m_tables.back()->Read(file);
  }
  for (int i = 0; i < counts[3]; ++i) {
    m_lists.push_back(std::make_unique<CLayoutColumnList>(this));
    m_lists.back()->Read(file);
  }
  for (int i = 0; i < 4; ++i)
    if (HasFlag(kTextFlags[i])) m_texts[i] = store::ReadShortText(file, "a report layout's texts");
}

void CReportLayout::SetOwner(UI_OUTPUTDEF* owner, const CStringTable* captions) {
  m_pOwner = owner;
  m_pCaptions = captions;
}

const char* CReportLayout::GetText(int code, int component) const {
  return m_pCaptions ? m_pCaptions->GetString(code, component) : CStringTable::kInvalidIndex;
}

int CReportLayout::GetComponentCount(int code) const {
  return m_pCaptions ? m_pCaptions->GetComponentCount(code) : 0;
}

int CReportLayout::MapCaption(int code) const {
  return code >= 0 && code < GetCaptionMapSize() ? m_captionMap[static_cast<std::size_t>(code)] : -1;
}

const char* CReportLayout::GetCaptionComponent(int code, int component) const {
  return GetText(MapCaption(code), component);
}

int CReportLayout::GetCaptionComponentCount(int code) const { return GetComponentCount(MapCaption(code)); }

const CString& CReportLayout::GetFlagText(WORD flag) const {
  static const CString kEmpty;
  for (int i = 0; i < 4; ++i)
    if (kTextFlags[i] == flag) return m_texts[i];
  return kEmpty;
}
