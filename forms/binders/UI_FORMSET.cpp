/*
 * Builds and runs the set of field binders for one form. The constructor looks up the layout and
 * its caption section and takes a hold on each one found; CreateElements then turns the layout's
 * fields into binders, and the destructor frees them before it gives the holds back. The binder
 * vector is indexed by field number, so table fields and unhandled kinds leave a null slot that
 * the loops skip. Showing and hiding follow each binder's kActive bit, which ActivateField and
 * DeactivateField change.
 */
#include "forms/binders/UI_FORMSET.h"

#include <cstdio>

#include "forms/stores/CFormLayout.h"
#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CStoreHolds.h"
#include "forms/stores/CStringTable.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"
#include "forms/binders/UI_BOOLEAN.h"
#include "forms/binders/UI_COMBOBOX.h"
#include "forms/binders/UI_CURRENCY.h"
#include "forms/binders/UI_DOUBLE.h"
#include "forms/binders/UI_LONG.h"
#include "forms/binders/UI_SHORT.h"
#include "forms/binders/UI_TEXT.h"

UI_FORMSET::UI_FORMSET(BOOL* documentModified, CWnd* window, const char* layoutName, HVALIDATEPROC callback)
    : m_pDocumentModified(documentModified),
      m_pfnValidation(callback),
      m_pWindow(window),
      m_strLayoutName(layoutName),
      m_strSectionName(std::string("ST_") + layoutName) {
  if (CLayoutFile* layouts = GetLayoutStore()) {
    int index = layouts->Find(layoutName);
    m_pLayout = index >= 0 ? layouts->GetFormLayout(index) : nullptr;
    // Held only when found, and the destructor releases on the same test, so holds and releases
    // stay paired.
    if (m_pLayout != nullptr) CStoreHolds::Layouts().Hold(layoutName);
  }
  if (CStringTableFile* texts = GetTextStore()) {
    int language = GetLanguageQuestions().IsFrenchUI() ? CStringTableFile::kFrench : CStringTableFile::kEnglish;
    int index = texts->Load(m_strSectionName.c_str(), language);
    m_pCaptions = index >= 0 ? texts->GetTable(index) : nullptr;
    if (m_pCaptions != nullptr) CStoreHolds::Sections().Hold(m_strSectionName.c_str());
  }
}

UI_FORMSET::~UI_FORMSET() {
  // Left to the implicit member destruction, they would outlive this body and the Unload below.
  m_binders.clear();  // the binders go before the layout whose fields they read
  // Another form binder on the same layout keeps it (and its fields) until it goes too.
  if (m_pLayout != nullptr && CStoreHolds::Layouts().Release(m_strLayoutName.c_str()))
    if (CLayoutFile* layouts = GetLayoutStore()) layouts->Unload(m_strLayoutName.c_str());
  if (m_pCaptions != nullptr && CStoreHolds::Sections().Release(m_strSectionName.c_str()))
    if (CStringTableFile* texts = GetTextStore()) texts->Unload(m_strSectionName.c_str());
}

BOOL UI_FORMSET::CreateElements() {
  // A second call is refused once binders exist; it would otherwise list the table fields again.
  if (m_pLayout == nullptr || !m_binders.empty()) return FALSE;
  BOOL valid = TRUE;
  const int count = m_pLayout->GetFieldCount();
  m_binders.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const CLayoutField* field = m_pLayout->GetField(i);
    std::unique_ptr<UI_CONTROL> binder;
    switch (field->GetKind()) {
      case CLayoutField::kText: binder = std::make_unique<UI_TEXT>(this, i, field); break;
      case CLayoutField::kShort: binder = std::make_unique<UI_SHORT>(this, i, field); break;
      case CLayoutField::kLong: binder = std::make_unique<UI_LONG>(this, i, field); break;
      case CLayoutField::kCurrency: binder = std::make_unique<UI_CURRENCY>(this, i, field); break;
      case CLayoutField::kNumber: binder = std::make_unique<UI_DOUBLE>(this, i, field); break;
      case CLayoutField::kList: binder = std::make_unique<UI_COMBOBOX>(this, i, field); break;
      case CLayoutField::kYesNo: binder = std::make_unique<UI_BOOLEAN>(this, i, field); break;
      case CLayoutField::kTable:
        // With five already listed, a sixth makes the result FALSE, but the loop goes on and later
        // fields still get their binders.
        if (m_nTableFields < kMaxTableFields) {
          m_pTableFields[m_nTableFields++] = field;
        } else {
          std::fprintf(stderr, "Form %s: field %d is a sixth table field; a form takes five.\n",
                       m_strLayoutName.c_str(), i);
          valid = FALSE;
        }
        break;
      default: break;
    }
    // A field that is not shown when the form opens stays out of sight until activated,
    // whatever the dialog template says.
    if (binder != nullptr && !binder->TestState(UI_CONTROL::kActive)) binder->Hide();
    m_binders[static_cast<std::size_t>(i)] = std::move(binder);
  }
  return valid;
}

UI_CONTROL* UI_FORMSET::GetBinder(int i) const {
  // The vector is empty before CreateElements, so an index yields null until then.
  return i >= 0 && i < GetFieldCount() ? m_binders[static_cast<std::size_t>(i)].get() : nullptr;
}

const CLayoutField* UI_FORMSET::GetTableField(int j) const {
  return j >= 0 && j < m_nTableFields ? m_pTableFields[j] : nullptr;
}

void UI_FORMSET::InstallValidation() {
  for (const auto& binder : m_binders)
    if (binder != nullptr) binder->InstallValidation(m_pfnValidation);
}

// Reads the live state bit and not the layout flag, so a field activated later is shown and a
// deactivated one stays hidden.
void UI_FORMSET::ShowActiveFields() {
  for (const auto& binder : m_binders)
    if (binder != nullptr && binder->TestState(UI_CONTROL::kActive)) binder->Show();
}

void UI_FORMSET::HideActiveFields() {
  for (const auto& binder : m_binders)
    if (binder != nullptr && binder->TestState(UI_CONTROL::kActive)) binder->Hide();
}

void UI_FORMSET::ActivateField(int i) {
  UI_CONTROL* binder = GetBinder(i);
  if (binder == nullptr || binder->TestState(UI_CONTROL::kActive)) return;
  binder->SetState(UI_CONTROL::kActive);
  binder->Show();
}

void UI_FORMSET::DeactivateField(int i) {
  UI_CONTROL* binder = GetBinder(i);
  if (binder == nullptr || !binder->TestState(UI_CONTROL::kActive)) return;
  binder->Hide();
  binder->ClearState(UI_CONTROL::kActive);
  // FALSE asks for zero even when the field has a default; a text field is emptied.
  binder->Reset(FALSE);
}

// The two flags are cleared apart: ClearModified resets the form's flag and leaves the document's
// as it is.
void UI_FORMSET::SetModified() {
  if (m_pDocumentModified != nullptr) *m_pDocumentModified = TRUE;
  m_bModified = TRUE;
}
