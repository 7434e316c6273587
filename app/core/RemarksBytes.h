// Remarks kept as the bytes they came in: the remarks of a document without a window (the
// ledger runner, the tests). They are checked with the remarks view's own RTF reader, so a
// file refused with a window is refused without one too.
#pragma once
#include <string>

#include "app/core/IRemarksView.h"

// A whole RTF document with nothing in it: what an empty remarks box gives.
extern const std::string kEmptyRemarksRtf;

class RemarksBytes : public IRemarksView {
 public:
  std::string GetRemarksRtf() const override { return m_rtf.empty() ? kEmptyRemarksRtf : m_rtf; }
  bool SetRemarksRtf(const std::string& rtf) override;

 private:
  std::string m_rtf;
};
