// The whole illustration of a concept view printed to a PDF file, offscreen, as the Print
// command prints it: the form checked, the results made fresh, the pages composed (or
// those of the last composition while nothing changed) and played onto letter pages.
#pragma once
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CConceptView;

// path is a host path (or a DOS path). The file is written beside it and renamed over it
// when complete, so a failed print leaves no half-written file. FALSE with the reason in
// error (when given) when a check, the calculation or the file stopped it.
BOOL PrintIllustrationToPdf(CConceptView& view, const CString& path, CString* error);
