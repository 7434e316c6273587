// What the spin, edit and yes/no binders share: their control is an outside spin or edit
// bound to the record member by address; it redisplays on WM_USER+53, reports focus and
// changes, and takes the concept's validation callback.
#pragma once
#include <cstring>

#include "forms/binders/UI_CONTROL.h"
#include "forms/binders/UI_FORMSET.h"
#include "platform/gdi/WinGdi.h"

template <class Wrapper>
class UI_VALUECONTROL : public UI_CONTROL {
 public:
  UI_VALUECONTROL(UI_FORMSET* owner, int index, const CLayoutField* field, const char* className)
      : UI_CONTROL(owner, index, field), m_control(this) {
    SubclassControl(m_control, className);
  }
  ~UI_VALUECONTROL() override {
    // The control's window belongs to the dialog.
    if (m_control.GetSafeHwnd() != nullptr) m_control.Detach();
  }

  void Enable() override {
    UI_CONTROL::Enable();
    SetEnabledColours();
  }
  void Disable() override {
    UI_CONTROL::Disable();
    m_control.SetTextColor(kDarkGrey, 0);
    m_control.SetTextColor(kDarkGrey, 1);
    m_control.SetBkBrush(GetButtonFaceBrush());
  }
  void Refresh() override { m_control.Refresh(0, 1); }
  CWnd* GetControl() override { return &m_control; }
  void InstallValidation(HVALIDATEPROC callback) override { m_control.SetValidation(callback); }
  BOOL OnNotify(UINT code) override {
    if (code == HN_SETFOCUS) {
      OnSetFocus();
      return TRUE;
    }
    if (code == HN_CHANGED) {
      m_pOwner->SetModified();
      return TRUE;
    }
    return FALSE;
  }

  static constexpr COLORREF kWhite = RGB(255, 255, 255);
  static constexpr COLORREF kRed = RGB(255, 0, 0);
  static constexpr COLORREF kDarkGrey = RGB(64, 64, 64);

 protected:
  void Bind(void* value) override { m_control.BindValue(value, 1); }
  virtual void SetEnabledColours() {
    m_control.SetTextColor(kWhite, 0);
    m_control.SetTextColor(kRed, 1);
    m_control.SetBkBrush(GetNavyBrush());
  }
  // Writes through the address the control is bound to (nothing while unbound), then
  // redisplays.
  template <typename T>
  void WriteBoundValue(T value) {
    if (void* bound = m_control.GetValuePtr()) std::memcpy(bound, &value, sizeof value);
    Refresh();
  }
  // The field's default when asked for and the field has one, else zero.
  template <class FieldClass, typename T>
  T DefaultOr0(BOOL useDefault) const {
    const auto* field = dynamic_cast<const FieldClass*>(m_pField);
    return useDefault && field != nullptr && field->HasFlag(CLayoutField::kHasDefault) ? static_cast<T>(field->GetDefault())
                                                                                       : T(0);
  }

  UI_BOUNDCONTROL<Wrapper> m_control;
};
