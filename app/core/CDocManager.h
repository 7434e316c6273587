// The framework's document manager: owns the templates, runs New and Open, and finds the
// template of a file by its extension.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/core/CDocTemplate.h"

// File-dialog flags with their Windows values.
enum : DWORD {
  OFN_OVERWRITEPROMPT = 0x00000002,
  OFN_HIDEREADONLY = 0x00000004,
  OFN_PATHMUSTEXIST = 0x00000800,
  OFN_FILEMUSTEXIST = 0x00001000,
};

class CDocManager {
 public:
  virtual ~CDocManager() = default;

  void AddDocTemplate(std::unique_ptr<CDocTemplate> tmpl);
  int GetTemplateCount() const { return static_cast<int>(m_templates.size()); }
  CDocTemplate* GetTemplate(int i) const { return m_templates[static_cast<std::size_t>(i)].get(); }

  virtual void OnFileNew() = 0;
  virtual void OnFileOpen() = 0;
  virtual BOOL DoPromptFileName(CString& name, UINT titleId, DWORD flags, BOOL open,
                                CDocTemplate* tmpl) = 0;
  // TRUE when every document may go (each one's save prompt); CloseAllDocuments then
  // closes them without asking again.
  BOOL SaveAllModified();
  void CloseAllDocuments();
  // The template whose filter extension the file's name ends with (case ignored), else null.
  CDocTemplate* FindTemplateFor(const char* path) const;

 protected:
  std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};
