// The form binder of a concept document: reads the concept's form layout, makes one field
// binder per field, hands the concept's validation callback to the controls, shows and
// hides fields and keeps the modified flags. Table fields are listed, not bound: each
// becomes a data-table tab.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "forms/stores/CLayoutField.h"
#include "platform/win/CWnd.h"
#include "platform/WinTypes.h"
#include "platform/widge32/Widge32.h"

class CFormLayout;
class CStringTable;
class UI_CONTROL;

class UI_FORMSET {
 public:
  static constexpr int kMaxTableFields = 5;

  // Finds the form layout of that name and loads its caption section "ST_" + name in the
  // interface language. window may be null until the view sets it.
  UI_FORMSET(BOOL* documentModified, CWnd* window, const char* layoutName, HVALIDATEPROC callback);
  virtual ~UI_FORMSET();
  UI_FORMSET(const UI_FORMSET&) = delete;
  UI_FORMSET& operator=(const UI_FORMSET&) = delete;

  // One binder per field by kind; table fields go to the table-field list. FALSE for a
  // layout that cannot serve a form (missing, or more than five table fields: the first
  // five are kept).
  BOOL CreateElements();
  void InstallValidation();
  void ShowActiveFields();
  void HideActiveFields();
  void ActivateField(int i);
  // Hides the field and zeroes its value.
  void DeactivateField(int i);
  void SetModified();
  // The form's own flag; the document's flag is the document's to clear.
  void ClearModified() { m_bModified = FALSE; }
  BOOL IsModified() const { return m_bModified; }

  void SetWindow(CWnd* window) { m_pWindow = window; }
  CWnd* GetWindow() const { return m_pWindow; }
  CFormLayout* GetLayout() const { return m_pLayout; }
  CStringTable* GetCaptions() const { return m_pCaptions; }
  HVALIDATEPROC GetValidation() const { return m_pfnValidation; }
  const char* GetLayoutName() const { return m_strLayoutName.c_str(); }
  // Binders by field index (null for table fields and kinds without a binder).
  int GetFieldCount() const { return static_cast<int>(m_binders.size()); }
  UI_CONTROL* GetBinder(int i) const;
  int GetTableFieldCount() const { return m_nTableFields; }
  const CLayoutField* GetTableField(int j) const;

 private:
  BOOL* m_pDocumentModified;
  BOOL m_bModified = FALSE;
  HVALIDATEPROC m_pfnValidation;
  CFormLayout* m_pLayout = nullptr;
  CStringTable* m_pCaptions = nullptr;
  std::vector<std::unique_ptr<UI_CONTROL>> m_binders;  // null where a field has no binder
  CWnd* m_pWindow;
  const CLayoutField* m_pTableFields[kMaxTableFields] = {};
  int m_nTableFields = 0;
  std::string m_strLayoutName;
  std::string m_strSectionName;
};
