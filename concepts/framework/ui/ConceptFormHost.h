// The interface side of a concept form: the dialog window made from the concept's template
// for its view, its ground in the view's pattern brush and the view's etched boxes drawn
// over it through the painter, and the heading in the view's title font.
#pragma once
#include "platform/WinTypes.h"

class CConceptView;

// Installs the form-window maker that CFormView::Create calls; once is enough.
void InstallConceptFormHost();
// The heading control in the view's title font (after OnInitialUpdate made the font).
void ApplyConceptFormFonts(CConceptView& view);
