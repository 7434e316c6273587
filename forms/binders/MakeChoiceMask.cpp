/*
 * Looks up a section's two texts in the interface language and joins them into a yes/no mask. With
 * no store or no such section it still returns a mask, built from the initial texts.
 */
#include "forms/binders/MakeChoiceMask.h"

#include <string>

#include "forms/stores/CStoreHolds.h"
#include "forms/stores/CStringTable.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/binders/FieldMasks.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"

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
    // The hold lasts until the mask is built, because the texts come from the section.
    CStoreHolds::Sections().Hold(sectionName);
    no = section->GetString(0, 0);
    yes = section->GetString(1, 0);
  }
  buffer = MakeChoiceMaskText(no, yes, black != FALSE);
  // Unloads only when Release reports true, so a section that a list binder still holds stays
  // loaded.
  if (section != nullptr && CStoreHolds::Sections().Release(sectionName)) texts->Unload(sectionName);
  return buffer.c_str();
}
