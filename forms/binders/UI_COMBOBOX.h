// The binder of a list field (kind 6): the index byte of the chosen text of the field's
// list section, in an outside list. The binder calls the validation callback itself after
// a selection change and keeps the selection whatever the callback answers.
#pragma once
#include <string>
#include <vector>

#include "forms/binders/CHComb.h"
#include "forms/binders/UI_CONTROL.h"

class CStringTable;

class UI_COMBOBOX : public UI_CONTROL {
 public:
  UI_COMBOBOX(UI_FORMSET* owner, int index, const CLayoutField* field);
  ~UI_COMBOBOX() override;

  void Enable() override;
  void Disable() override;
  void Refresh() override;
  void Reset(BOOL useDefault) override;
  int ValueSize() override { return 1; }
  CWnd* GetControl() override { return &m_control; }
  void InstallValidation(HVALIDATEPROC callback) override { m_pfnValidation = callback; }
  BOOL OnNotify(UINT code) override;
  const CStringTable* GetListSection() const { return m_pSection; }

 protected:
  void Bind(void* value) override { m_control.BindValue(value, 1); }

 private:
  UI_BOUNDCONTROL<CHComb> m_control;
  HVALIDATEPROC m_pfnValidation = nullptr;
  // Item i carries the address of byte i, whose value is i: the list hands it back as the
  // chosen index.
  std::vector<BYTE> m_items;
  CStringTable* m_pSection = nullptr;
  std::string m_strSection;
};
