// A concept document's output definition: its report layout (named after the concept's
// icon), the caption section "ST_" + that name in the report language, and one output
// group per ledger table. Result "group g, column k" is GetGroup(g)->GetColumn(k).
#pragma once
#include <memory>
#include <string>

#include "forms/output/UI_OUTPUTGROUP.h"

class CReportLayout;
class CStringTable;

class UI_OUTPUTDEF {
 public:
  explicit UI_OUTPUTDEF(const char* layoutName);
  virtual ~UI_OUTPUTDEF();
  UI_OUTPUTDEF(const UI_OUTPUTDEF&) = delete;
  UI_OUTPUTDEF& operator=(const UI_OUTPUTDEF&) = delete;

  // Trims the owned columns of every table that has result columns (before printing).
  void TrimColumns();
  // Prints a documentation paragraph through the application's documentation file.
  int PrintTextBlock(const char* key, BOOL keepLast);

  CReportLayout* GetLayout() const { return m_pLayout; }
  const CStringTable* GetCaptions() const { return m_pCaptions; }
  int GetGroupCount() const { return m_nGroups; }
  UI_OUTPUTGROUP* GetGroup(int g) const { return g >= 0 && g < m_nGroups ? &m_pGroups[g] : nullptr; }

 private:
  CReportLayout* m_pLayout = nullptr;      // owned by the layout store
  const CStringTable* m_pCaptions = nullptr;  // owned by the text store
  std::unique_ptr<UI_OUTPUTGROUP[]> m_pGroups;
  int m_nGroups = 0;
  std::string m_strLayoutName;  // the layout's holder name (CStoreHolds::Layouts)
};
