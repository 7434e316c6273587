// Remarks kept as the bytes they came in: the remarks of a document without a window (the
// ledger runner, the tests), and what a plain remarks box starts from.
#pragma once
#include <string>

#include "app/core/IRemarksView.h"

// A whole RTF document with nothing in it: what an empty remarks box gives.
extern const char* const kEmptyRemarksRtf;

// TRUE for bytes that begin as an RTF document does ("{\rtf").
bool LooksLikeRtf(const std::string& bytes);

class RemarksBytes : public IRemarksView {
 public:
  std::string GetRemarksRtf() const override { return m_rtf.empty() ? kEmptyRemarksRtf : m_rtf; }
  bool SetRemarksRtf(const std::string& rtf) override;

 private:
  std::string m_rtf;
};
