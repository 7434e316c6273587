// The grids' formatting of shown values, one for every table grid: a percentage with its
// places and a percent sign, a choice by its text, an amount in dollars; any other value as
// the table gave it.
#pragma once
#include <QString>
#include <QStringList>

#include "forms/records/CGXStyle.h"

class CGridDrawingAndFormatting {
 public:
  // What a cell of this style shows.
  static QString GetFormattedText(const CGXStyle& style);
  // The entries of a style's choice list ("first\nsecond").
  static QStringList GetChoiceList(const CGXStyle& style);
  // Entry i of a style's choice list; empty past its end.
  static QString GetChoiceText(const CGXStyle& style, int i);
};
