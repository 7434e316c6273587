/*
 * Holds what the field binders share: finding a field's control and label on the form window,
 * tracking its enabled and active bits, and checking a record member before binding it. The
 * constructor takes the starting state from the layout field and attaches the label; a derived
 * constructor attaches the control afterwards. Layout refuses a wrong type or width, hands the
 * address to the derived Bind and can then reset the value. The two brushes sit in file-level
 * variables that the binders read through static getters.
 */
#include "forms/binders/UI_CONTROL.h"

#include <strings.h>

#include <cstdio>
#include <string>

#include "forms/stores/CStringTable.h"
#include "forms/binders/CHEdit_SS.h"
#include "forms/binders/UI_FORMSET.h"

namespace {
HBRUSH g_hNavyBrush = nullptr;
HBRUSH g_hButtonFaceBrush = nullptr;

// The bytes a member of that type takes in the record; 0 for a text, which no outside
// control binds.
int WidthOf(UI_VALUEREF::Type type) {
  switch (type) {
    case UI_VALUEREF::kByte: return 1;
    case UI_VALUEREF::kInt16: return 2;
    case UI_VALUEREF::kInt32: return 4;
    case UI_VALUEREF::kDouble: return 8;
    default: return 0;
  }
}
}  // namespace

void UI_CONTROL::SetSharedBrushes(HBRUSH navy, HBRUSH buttonFace) {
  g_hNavyBrush = navy;
  g_hButtonFaceBrush = buttonFace;
}
CBrush* UI_CONTROL::GetNavyBrush() { return CBrush::FromHandle(g_hNavyBrush); }
ScopedSharedBrushes::ScopedSharedBrushes(HBRUSH navy, HBRUSH buttonFace)
    : m_hNavy(g_hNavyBrush), m_hButtonFace(g_hButtonFaceBrush) {
  // The initialisers have saved the old handles by now; setting the new ones first would make the
  // destructor restore the wrong pair. Nested scopes unwind in reverse order.
  UI_CONTROL::SetSharedBrushes(navy, buttonFace);
}
ScopedSharedBrushes::~ScopedSharedBrushes() { UI_CONTROL::SetSharedBrushes(m_hNavy, m_hButtonFace); }
CBrush* UI_CONTROL::GetButtonFaceBrush() { return CBrush::FromHandle(g_hButtonFaceBrush); }

UI_CONTROL::UI_CONTROL(UI_FORMSET* owner, int index, const CLayoutField* field)
    : m_pOwner(owner), m_pField(field), m_nIndex(index) {
  // The state bits start as a copy of the layout flags and then live on their own: Enable and
  // Disable change m_nState, not the descriptor.
  if (field->HasFlag(CLayoutField::kActive)) m_nState |= kActive;
  if (field->HasFlag(CLayoutField::kDisabled)) m_nState |= kDisabled;
  if (field->HasLabel() && field->GetLabelIndex() != CLayoutField::kNoText &&
      field->GetKind() != CLayoutField::kKind12)
    AttachLabel(index);
}

UI_CONTROL::~UI_CONTROL() {
  // The label window belongs to the dialog.
  if (m_bLabelAttached) m_label.Detach();
}

CWnd* UI_CONTROL::FormWindow() const { return m_pOwner != nullptr ? m_pOwner->GetWindow() : nullptr; }

BOOL UI_CONTROL::HasControlOfClass(const char* className) const {
  CWnd* form = FormWindow();
  HWND item = form != nullptr ? ::GetDlgItem(form->GetSafeHwnd(), static_cast<int>(kFirstControlId) + m_nIndex) : nullptr;
  if (item == nullptr) return FALSE;
  const std::string actual = ::GetClassName(item);
  if (::strcasecmp(actual.c_str(), className) == 0) return TRUE;
  std::fprintf(stderr, "Form %s, field %d: control %d is a %s window, not %s; left unbound.\n",
               m_pOwner != nullptr ? m_pOwner->GetLayoutName() : "?", m_nIndex,
               static_cast<int>(kFirstControlId) + m_nIndex, actual.c_str(), className);
  return FALSE;
}

const char* UI_CONTROL::CaptionText(BYTE index) const {
  const CStringTable* captions = m_pOwner != nullptr ? m_pOwner->GetCaptions() : nullptr;
  if (index == CLayoutField::kNoText || captions == nullptr) return "";
  return captions->GetString(index, 0);
}

void UI_CONTROL::AttachLabel(int index) {
  CWnd* form = FormWindow();
  if (form == nullptr || m_bLabelAttached) return;
  // Field 3 looks for label 1303. When the dialog has no such window the flag stays FALSE, so
  // Show, Hide and the destructor leave m_label alone.
  if (!m_label.SubclassDlgItem(form, kFirstLabelId + static_cast<UINT>(index))) return;
  m_bLabelAttached = TRUE;
  m_label.SetWindowText(CaptionText(m_pField->GetLabelIndex()));
}

void UI_CONTROL::Enable() {
  if (CWnd* c = GetControl(); c != nullptr && c->GetSafeHwnd() != nullptr) {
    c->EnableWindow(TRUE);
    c->UpdateWindow();
  }
  ClearState(kDisabled);
}

void UI_CONTROL::Disable() {
  if (CWnd* c = GetControl(); c != nullptr && c->GetSafeHwnd() != nullptr) {
    c->EnableWindow(FALSE);
    c->UpdateWindow();
  }
  SetState(kDisabled);
}

// Called from derived constructors, since GetControl is still pure virtual while the base is being
// built. It disables the window without setting kDisabled, so a field that is merely inactive does
// not count as disabled in m_nState.
void UI_CONTROL::DisableWhenInactive() {
  if (m_pField->HasFlag(CLayoutField::kDisabled) || !m_pField->HasFlag(CLayoutField::kActive))
    if (CWnd* c = GetControl(); c != nullptr && c->GetSafeHwnd() != nullptr) c->EnableWindow(FALSE);
}

void UI_CONTROL::Show() {
  Refresh();
  if (CWnd* c = GetControl(); c != nullptr && c->GetSafeHwnd() != nullptr) c->ShowWindow(SW_SHOW);
  if (m_bLabelAttached) m_label.ShowWindow(SW_SHOW);
}

void UI_CONTROL::Hide() {
  if (CWnd* c = GetControl(); c != nullptr && c->GetSafeHwnd() != nullptr) c->ShowWindow(SW_HIDE);
  if (m_bLabelAttached) m_label.ShowWindow(SW_HIDE);
}

void UI_CONTROL::Reset(BOOL) {}

int UI_CONTROL::ValueSize() { return 0; }

void* UI_CONTROL::Layout(UI_VALUEREF value, BOOL reset) {
  const UI_VALUEREF::Type wanted = UI_VALUEREF::TypeOfKind(m_pField->GetKind());
  // A default-made reference has a null address, so the null test refuses it even for a kind whose
  // wanted type is kNone.
  if (value.Get() == nullptr || value.GetType() != wanted) {
    std::fprintf(stderr, "Form %s, field %d (kind %d) binds %s; refused %s.\n",
                 m_pOwner != nullptr ? m_pOwner->GetLayoutName() : "?", m_nIndex, m_pField->GetKind(),
                 UI_VALUEREF::TypeName(wanted), UI_VALUEREF::TypeName(value.GetType()));
    return nullptr;
  }
  // The class alone does not settle the width: "HSpin" writes one, two or four bytes as its
  // control text says ("%bb", "%ns", "%nl"), and a yes/no field on a "%ns" spin would
  // change the byte after it.
  if (auto* control = dynamic_cast<CHEdit_SS*>(GetControl()); control != nullptr && control->GetSafeHwnd() != nullptr) {
    const int writes = control->GetValueWidth();
    // A long field wants 4 bytes, so a control whose text gives 2 is refused before it receives
    // the address.
    if (writes != WidthOf(wanted)) {
      std::fprintf(stderr, "Form %s, field %d (kind %d) binds %s, but control %d writes %d bytes by its control text; refused.\n",
                   m_pOwner != nullptr ? m_pOwner->GetLayoutName() : "?", m_nIndex, m_pField->GetKind(),
                   UI_VALUEREF::TypeName(wanted), static_cast<int>(kFirstControlId) + m_nIndex, writes);
      return nullptr;
    }
  }
  // Bind comes first because Reset writes through the bound address and would have nothing to fill
  // before it.
  Bind(value.Get());
  if (reset) Reset(TRUE);
  // Adds the size without alignment padding: a 2-byte value at offset 10 returns offset 12.
  return static_cast<BYTE*>(value.Get()) + ValueSize();
}

void UI_CONTROL::InstallValidation(HVALIDATEPROC) {}

BOOL UI_CONTROL::OnNotify(UINT) { return FALSE; }

void UI_CONTROL::OnSetFocus() {
  // SendMessage returns after the message is handled, so the caption pointer is passed without a
  // copy. Help index 255 sends an empty text.
  HWND main = GetMainWindow();
  if (main == nullptr) return;
  ::SendMessage(main, WM_SETMESSAGESTRING, 0,
                reinterpret_cast<LPARAM>(CaptionText(m_pField->GetHelpIndex())));
}
