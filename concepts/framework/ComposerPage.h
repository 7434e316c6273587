// The page composer seen through the output layer's page interface.
#pragma once
#include "forms/output/IReportPage.h"

class CIllustrationWriter;

// The page of g_pIllustrationWriter, null while nothing is composed.
IReportPage* GetComposerPage();
