// Where the documentation file lies: in the program directory when the machine setting
// "GenericDocumentationFlag" says "TRUE", otherwise in the data directory (both from
// forms/stores/AppDirectories.h). The start-up sets the flag before it opens the file.
#pragma once
#include <string>

// "TRUE" (any case) selects the program directory.
void SetGenericDocumentationFlag(const std::string& flag);
const std::string& GetGenericDocumentationFlag();

// Sets the flag for a scope; the flag before comes back when it ends.
class ScopedGenericDocumentationFlag {
 public:
  explicit ScopedGenericDocumentationFlag(const std::string& flag) : m_previous(GetGenericDocumentationFlag()) {
    SetGenericDocumentationFlag(flag);
  }
  ~ScopedGenericDocumentationFlag() { SetGenericDocumentationFlag(m_previous); }
  ScopedGenericDocumentationFlag(const ScopedGenericDocumentationFlag&) = delete;
  ScopedGenericDocumentationFlag& operator=(const ScopedGenericDocumentationFlag&) = delete;

 private:
  std::string m_previous;
};
