/*
 * Checks remarks by parsing them but keeps the original bytes; a failed parse drops earlier
 * remarks too.
 */
#include "app/core/RemarksBytes.h"

#include "forms/richtext/RtfReader.h"
#include "forms/richtext/RtfWriter.h"

const std::string kEmptyRemarksRtf = WriteRtf(RichText());

bool RemarksBytes::SetRemarksRtf(const std::string& rtf) {
  RichText text;
  if (!ReadRtf(rtf, text)) {
    m_rtf.clear();
    return false;
  }
  m_rtf = rtf;
  return true;
}
