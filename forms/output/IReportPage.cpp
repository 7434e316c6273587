/*
 * Asks the installed function for the page at every call, caching nothing.
 */
#include "forms/output/IReportPage.h"

namespace {
IReportPage* (*g_source)() = nullptr;
}  // namespace

IReportPage* GetReportPage() { return g_source != nullptr ? g_source() : nullptr; }
void SetReportPageSource(IReportPage* (*source)()) { g_source = source; }
