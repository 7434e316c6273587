// The program's document manager: New runs the concept chooser (with its sample files),
// Open insists on the concept file's version word, and the file dialogs list the concepts.
#pragma once
#include <string>
#include <vector>

#include "app/core/CConceptDocTemplate.h"
#include "resources/resource.h"
#include "app/core/CDocManager.h"

// What a file dialog is asked to show (filter entries as name and pattern).
struct FilePrompt {
  CString title;
  DWORD flags = 0;
  BOOL open = TRUE;
  std::vector<std::pair<std::string, std::string>> filters;  // ("Early Retirement (.rer)", "*.rer")
  int filterIndex = 1;  // 1-based, as the dialogs count
  std::string defaultExt;  // without the dot
};

// The user-interface side the manager needs; the program installs one, tests their own.
class IConceptShell {
 public:
  virtual ~IConceptShell() = default;
  // Runs the chooser over the templates in order; returns IDOK, IDCANCEL, the Sample
  // button's id 1025, or -1 when it could not be filled. chosen may stay null on IDOK.
  virtual int RunChooser(const std::vector<CConceptDocTemplate*>& templates,
                         CConceptDocTemplate*& chosen, CString& samplePath) = 0;
  // TRUE when the user confirmed a name (returned in name).
  virtual BOOL PromptFileName(const FilePrompt& prompt, CString& name) = 0;
  // Posts the Exit command to the main window.
  virtual void PostExit() = 0;
  // A string of the resource library (empty when it has none).
  virtual CString LoadString(UINT id) = 0;
  // The concept index of the active concept document, -1 when none is active.
  virtual int ActiveConceptIndex() = 0;
  // The application opens a document (through the template of its extension).
  virtual BOOL OpenDocumentFile(const char* path) = 0;
};

class CConceptDocManager : public CDocManager {
 public:
  // The file version word every concept file and sample begins with.
  static constexpr WORD kFileVersion = 980;
  static const char* const kOldVersionMessage;

  explicit CConceptDocManager(IConceptShell* shell) : m_pShell(shell) {}

  void OnFileNew() override;
  void OnFileOpen() override;
  BOOL DoPromptFileName(CString& name, UINT titleId, DWORD flags, BOOL open,
                        CDocTemplate* tmpl) override;

  // Reads the first 16-bit word of a file. FALSE when the file cannot be opened; a file
  // too short to hold the word reads as 0 (it is no concept file either).
  static BOOL ReadVersionWord(const char* path, WORD& word);

 private:
  IConceptShell* m_pShell;
};
