// MI_SD: the split-dollar concept offered again among the planning concepts, under its own
// code, form, layout and paragraphs (see concepts/capital/SplitDollar.h).
#pragma once
#include "concepts/capital/SplitDollar.h"

class MI_SD_Record : public SplitDollarRecord {
  DECLARE_SERIAL(MI_SD_Record)

 public:
  MI_SD_Record() = default;
};

class MI_SD_View : public SplitDollarView {
  DECLARE_DYNCREATE(MI_SD_View)

 public:
  static constexpr int kConceptIndex = 25;
  static constexpr UINT kDialog = 126;
  static const SplitDollarNames kNames;

  MI_SD_View();
};
