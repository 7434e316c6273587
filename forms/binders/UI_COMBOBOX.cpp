/*
 * Binds a list field to the library's drop-down list. The constructor subclasses the control,
 * loads and holds the section that supplies the item texts, and fills the list; the destructor
 * lets go of both. An item's value is a byte equal to its position, which Reset writes and the
 * validation callback receives by address.
 */
#include "forms/binders/UI_COMBOBOX.h"

#include "forms/stores/CLayoutListField.h"
#include "forms/stores/CStoreHolds.h"
#include "forms/stores/CStringTable.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/binders/FieldMasks.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"
#include "forms/binders/UI_FORMSET.h"
#include "platform/gdi/WinGdi.h"

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
}

UI_COMBOBOX::UI_COMBOBOX(UI_FORMSET* owner, int index, const CLayoutField* field)
    : UI_CONTROL(owner, index, field), m_control(this) {
  SubclassControl(m_control, kHCombClass);
  const auto* list = dynamic_cast<const CLayoutListField*>(field);
  if (list != nullptr) m_strSection = list->GetSectionName().GetString();
  if (CStringTableFile* texts = GetTextStore(); texts != nullptr && !m_strSection.empty()) {
    int language = GetLanguageQuestions().IsFrenchUI() ? CStringTableFile::kFrench : CStringTableFile::kEnglish;
    int found = texts->Load(m_strSection.c_str(), language);
    m_pSection = found >= 0 ? texts->GetTable(found) : nullptr;
  }
  if (m_pSection != nullptr) {
    // Held until the destructor runs, so a shorter use of the same section, such as
    // MakeChoiceMask's, does not unload it.
    CStoreHolds::Sections().Hold(m_strSection.c_str());
    const int count = m_pSection->GetCount();
    // Sized in full before the loop, since the list is given the address of each byte and later
    // growth could move them.
    m_items.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      m_items[static_cast<std::size_t>(i)] = static_cast<BYTE>(i);
      m_control.AddItem(m_pSection->GetString(i, 0), &m_items[static_cast<std::size_t>(i)]);
    }
  }
  RECT rect;
  m_control.GetWindowRect(&rect);
  const int height = list != nullptr ? list->GetHeightFactor() : 0;
  // The dropped height scales with the control: factor 5 on a 24-pixel control gives 120.
  m_control.SetFormat(MakeListMask(height, rect.bottom - rect.top).c_str(), 1);
  m_control.SetTextColor(kWhite, 0);
  m_control.SetTextColor(kWhite, 1);
  DisableWhenInactive();
}

UI_COMBOBOX::~UI_COMBOBOX() {
  // Detaching first keeps m_control's destructor from destroying the dialog's window. In the test
  // that follows, Release comes before the style check, so the hold ends even for a section that
  // stays loaded.
  if (m_control.GetSafeHwnd() != nullptr) m_control.Detach();
  // Style 8 marks a list whose section stays loaded for the run.
  if (m_pSection != nullptr && CStoreHolds::Sections().Release(m_strSection.c_str()) &&
      m_pField->GetStyle() != 8)
    if (CStringTableFile* texts = GetTextStore()) texts->Unload(m_strSection.c_str());
}

void UI_COMBOBOX::Enable() {
  UI_CONTROL::Enable();
  m_control.SetTextColor(kWhite, 0);
  m_control.SetTextColor(kWhite, 1);
  m_control.SetBkBrush(GetNavyBrush(), 1);
}

void UI_COMBOBOX::Disable() {
  UI_CONTROL::Disable();
  m_control.SetTextColor(GetSysColor(COLOR_GRAYTEXT), 0);
  m_control.SetTextColor(GetSysColor(COLOR_GRAYTEXT), 1);
  m_control.SetBkBrush(GetButtonFaceBrush(), 1);
}

void UI_COMBOBOX::Refresh() { m_control.Refresh(1); }

void UI_COMBOBOX::Reset(BOOL useDefault) {
  const auto* list = dynamic_cast<const CLayoutListField*>(m_pField);
  // The default applies only if asked for, and only on a list field flagged as having one;
  // otherwise the value is 0, the first item.
  BYTE value = useDefault && list != nullptr && list->HasFlag(CLayoutField::kHasDefault) ? list->GetDefault() : 0;
  auto* bound = static_cast<BYTE*>(m_control.GetValuePtr());
  if (bound == nullptr) return;
  *bound = value;
  m_control.SetValueFrom(bound);
  // The value can serve as the row because item i holds value i: a default of 2 selects the third
  // row.
  m_control.SetCurSel(value);
}

BOOL UI_COMBOBOX::OnNotify(UINT code) {
  if (code == HN_LIST_SELCHANGE) {
    m_pOwner->SetModified();
    // The answer is not used: a list keeps what the user chose.
    if (m_pfnValidation != nullptr)
      m_pfnValidation(m_control.GetSafeHwnd(), static_cast<UINT>(m_control.GetDlgCtrlID()), m_control.GetValuePtr());
    return TRUE;
  }
  if (code == HN_LIST_SETFOCUS) {
    OnSetFocus();
    return TRUE;
  }
  return FALSE;
}
