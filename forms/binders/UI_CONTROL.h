// The abstract base of the field binders: one field of a form layout, its control 1200 + i
// on the concept form and its label 1300 + i. The binders make the outside controls read
// and write the record's member in place; Layout refuses a member whose type is not the
// one the field's kind writes, and a control whose text gives another width, so a wrong
// layout or template can never write the wrong width.
#pragma once
#include "forms/binders/CHStat.h"
#include "forms/stores/CLayoutField.h"
#include "forms/binders/UI_VALUEREF.h"
#include "platform/gdi/CBrush.h"
#include "platform/win/CWnd.h"
#include "platform/WinTypes.h"
#include "platform/widge32/Widge32.h"
#include "resources/resource.h"

class UI_FORMSET;

class UI_CONTROL {
 public:
  // State bits.
  enum : BYTE { kDisabled = 1, kActive = 8 };
  // Control ids of field i and its label.
  static constexpr UINT kFirstControlId = IDC_FIELD0;
  static constexpr UINT kFirstLabelId = IDC_LABEL0;

  UI_CONTROL(UI_FORMSET* owner, int index, const CLayoutField* field);
  UI_CONTROL(const UI_CONTROL&) = delete;
  UI_CONTROL& operator=(const UI_CONTROL&) = delete;

  virtual void Enable();
  virtual void Disable();
  virtual ~UI_CONTROL();
  // Refresh, then show the control and its label.
  virtual void Show();
  virtual void Hide();
  // Redisplays the bound value.
  virtual void Refresh() = 0;
  // The bound value becomes the field's default (useDefault and the field has one) or zero.
  virtual void Reset(BOOL useDefault);
  // The size in bytes of the bound value.
  virtual int ValueSize();
  // Binds the member when its type is the one the field's kind writes and the control writes
  // that width (then resets it to the default when reset is TRUE) and returns the address
  // after it; refuses any other member or control (nothing is bound, the refusal goes to
  // standard error) and returns null.
  virtual void* Layout(UI_VALUEREF value, BOOL reset);
  virtual CWnd* GetControl() = 0;

  // Hands the concept's validation callback to the control; text fields take none.
  virtual void InstallValidation(HVALIDATEPROC callback);
  // A notification (WM_COMMAND code) from the control; TRUE when the binder handled it.
  virtual BOOL OnNotify(UINT code);

  // The field's help line into the main window's status bar.
  void OnSetFocus();
  void AttachLabel(int index);
  BOOL TestState(BYTE bits) const { return (m_nState & bits) != 0 ? TRUE : FALSE; }
  void SetState(BYTE bits) { m_nState |= bits; }
  void ClearState(BYTE bits) { m_nState &= static_cast<BYTE>(~bits); }
  const CLayoutField* GetDescriptor() const { return m_pField; }
  UI_FORMSET* GetOwner() const { return m_pOwner; }
  int GetIndex() const { return m_nIndex; }
  BOOL HasLabel() const { return m_bLabelAttached; }
  CHStat& GetLabel() { return m_label; }

  // The application's navy and button-face brushes, which every binder shares. The
  // application sets them at start-up and keeps them; null sends no brush.
  static void SetSharedBrushes(HBRUSH navy, HBRUSH buttonFace);
  static CBrush* GetNavyBrush();
  static CBrush* GetButtonFaceBrush();

 protected:
  // Makes the control read and write the value at that address (the type is checked).
  virtual void Bind(void* value) = 0;
  // Subclasses control 1200 + index of the form window into control, when it is a window of
  // the class the binder drives: another control would read or write the member in another
  // width. A missing or mismatched control leaves the binder without one (and says so).
  template <class Wrapper>
  BOOL SubclassControl(Wrapper& control, const char* className) {
    return HasControlOfClass(className) && control.SubclassDlgItem(FormWindow(), kFirstControlId + static_cast<UINT>(m_nIndex));
  }
  BOOL HasControlOfClass(const char* className) const;
  CWnd* FormWindow() const;
  // Disables the control of a field that is disabled or not shown when the form opens.
  void DisableWhenInactive();
  // The text of the form's caption section at a head-byte index; "" for 255 or no section.
  const char* CaptionText(BYTE index) const;

  UI_FORMSET* m_pOwner;
  const CLayoutField* m_pField;
  BYTE m_nState = 0;
  CHStat m_label;

 private:
  int m_nIndex;
  BOOL m_bLabelAttached = FALSE;
};

// A control wrapper whose notifications go to its binder first.
template <class Wrapper>
class UI_BOUNDCONTROL : public Wrapper {
 public:
  explicit UI_BOUNDCONTROL(UI_CONTROL* binder) : m_pBinder(binder) {}

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (message == WM_COMMAND && m_pBinder->OnNotify(HIWORD(wParam))) return TRUE;
    return Wrapper::OnChildNotify(message, wParam, lParam, result);
  }

 private:
  UI_CONTROL* m_pBinder;
};

// Shares two brushes with the field binders for a scope; the brushes before come back
// when it ends.
class ScopedSharedBrushes {
 public:
  ScopedSharedBrushes(HBRUSH navy, HBRUSH buttonFace);
  ~ScopedSharedBrushes();
  ScopedSharedBrushes(const ScopedSharedBrushes&) = delete;
  ScopedSharedBrushes& operator=(const ScopedSharedBrushes&) = delete;

 private:
  HBRUSH m_hNavy;
  HBRUSH m_hButtonFace;
};
