// The rules that put a chart's data in order before it is shown or printed, and the chart
// pages at the end of the printed illustration. Shared by the chart tabs and printing.
#pragma once
#include "platform/WinTypes.h"

class CChartData;
class CConceptView;

// The "FINOVARChartPrintInColour" and "FINOVARChartPrintCharts" settings ("TRUE");
// FALSE without settings.
BOOL IsChartPrintInColour();
BOOL IsChartPrintCharts();

// The chart data of chart `chart` of the view's document, up to date: the recalculate flag
// takes the form's modified flag; while it is set, or the data is missing or stale, the
// concept calculates; when the recalculate flag was set every other chart's data is marked
// stale; the data is then built anew (in colour by the setting) and the flag cleared.
// Null when there is no such chart or the calculation could not run (it said why): stale
// results are never drawn.
CChartData* RebuildChartData(CConceptView& view, int chart);

// The number of chart definitions the view's report draws (at most four, one per chart
// data set of the document).
int ChartDefinitionCount(CConceptView& view);

// The chart pages that end the view's printed illustration: one per chart definition when
// chart printing is chosen, none for the RP_ER and RP_SR concepts.
int PrintedChartCount(CConceptView& view);

// The chart drawn on page `page` (1-based) of an illustration of `lastPage` pages whose last
// `charts` pages are chart pages; -1 for any other page.
int ChartOfPage(int charts, int page, int lastPage);
