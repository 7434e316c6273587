// What a concept document asks of its remarks view: the agent's remarks as the RTF bytes
// the concept file ends with. The document knows no editor; a view without a window (the
// ledger runner, the tests) may keep the bytes as they are.
#pragma once
#include <string>

class IRemarksView {
 public:
  virtual ~IRemarksView() = default;
  // The remarks as a whole RTF document; an empty box still gives the header of an empty one.
  virtual std::string GetRemarksRtf() const = 0;
  // Replaces the remarks; FALSE when the bytes are not RTF the view can read (it then
  // keeps an empty box and says nothing: the document reports the refusal).
  virtual bool SetRemarksRtf(const std::string& rtf) = 0;
};
