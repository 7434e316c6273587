#include "app/core/RemarksBytes.h"

const char* const kEmptyRemarksRtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 }";

bool LooksLikeRtf(const std::string& bytes) { return bytes.compare(0, 5, "{\\rtf") == 0; }

bool RemarksBytes::SetRemarksRtf(const std::string& rtf) {
  if (!LooksLikeRtf(rtf)) {
    m_rtf.clear();
    return false;
  }
  m_rtf = rtf;
  return true;
}
