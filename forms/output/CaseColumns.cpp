/*
 * Supplies the case data's columns and insured count from an installed source, or from
 * g_pBridgeInfo while none is installed.
 */
#include "forms/output/CaseColumns.h"

#include "app/casedata/CInternalBridgeInfo.h"

namespace {
class BridgeColumns : public ICaseColumns {
 public:
  CL_VALUES* GetColumn(int column) const override {
    if (g_pBridgeInfo == nullptr || column < 0 || column >= CBridgeCaseData::kColumns) return nullptr;
    return g_pBridgeInfo->m_pColumns[column];
  }
  // Without case data the count is 1, so callers need no null check.
  int GetInsuredCount() const override { return g_pBridgeInfo != nullptr ? g_pBridgeInfo->m_nInsuredCount : 1; }
};

BridgeColumns g_bridgeColumns;
const ICaseColumns* g_source = nullptr;
}  // namespace

// The source is not owned and must outlive its installation.
const ICaseColumns* SetCaseColumns(const ICaseColumns* source) {
  const ICaseColumns* previous = g_source;
  g_source = source;
  return previous;
}
const ICaseColumns& GetCaseColumns() { return g_source != nullptr ? *g_source : g_bridgeColumns; }
