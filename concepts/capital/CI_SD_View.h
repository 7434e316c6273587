// CI_SD: the split-dollar concept of the corporate family (see SplitDollar.h).
#pragma once
#include "concepts/capital/SplitDollar.h"

class CI_SD_Record : public SplitDollarRecord {
  DECLARE_SERIAL(CI_SD_Record)

 public:
  CI_SD_Record() = default;
};

class CI_SD_View : public SplitDollarView {
  DECLARE_DYNCREATE(CI_SD_View)

 public:
  static constexpr int kConceptIndex = 11;
  static constexpr UINT kDialog = 112;
  static const SplitDollarNames kNames;

  CI_SD_View();
};
