/*
 * Builds a yes/no mask from two texts of a stored section, which is loaded, held while its texts
 * are in use, and then released.
 */
#include "forms/MakeChoiceMask.h"

#include <string>

#include "forms/CStoreHolds.h"
#include "forms/CStringTable.h"
#include "forms/CStringTableFile.h"
#include "forms/FieldMasks.h"
#include "forms/InstalledData.h"
#include "forms/LanguageQuestions.h"

const char* MakeChoiceMask(const char* sectionName, BOOL black) {
  static std::string buffer;
  const char* no = "";
  const char* yes = "";
  CStringTableFile* texts = GetTextStore();
  const CStringTable* section = nullptr;
  if (texts != nullptr) {
    int language = GetLanguageQuestions().IsFrenchUI() ? CStringTableFile::kFrench : CStringTableFile::kEnglish;
    int index = texts->Load(sectionName, language);
    section = index >= 0 ? texts->GetTable(index) : nullptr;
  }
  if (section != nullptr) {
    // Registers this use, so that Release below can tell whether another holder still needs the
    // section.
    CStoreHolds::Sections().Hold(sectionName);
    no = section->GetString(0, 0);
    yes = section->GetString(1, 0);
  }
  // The texts are copied into the buffer before the section they come from may be unloaded.
  buffer = MakeChoiceMaskText(no, yes, black != FALSE);
  if (section != nullptr && CStoreHolds::Sections().Release(sectionName)) texts->Unload(sectionName);
  return buffer.c_str();
}
