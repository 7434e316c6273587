/*
 * Resolves a dialog name to a module and a dialog id. Forms registered at run time are searched
 * first, then the fixed table, whose ids belong to the module AfxGetResourceHandle() returns.
 */
#include "app/ui/ConceptForms.h"

#include <map>
#include <string>
#include <utility>

#include "platform/win/Resources.h"
#include "resources/resource.h"

namespace {
// The four CI_CAB concepts share one form.
const std::map<std::string, UINT>& LibraryForms() {
  static const std::map<std::string, UINT> forms = {
      {"IDD_EP_II", IDD_EP_II}, {"IDD_EP_IS", IDD_EP_IS}, {"IDD_EP_IA", IDD_EP_IA}, {"IDD_TP_CG", IDD_TP_CG},
      {"IDD_RP_IG", IDD_RP_IG}, {"IDD_RP_IR", IDD_RP_IR}, {"IDD_RP_ST", IDD_RP_ST}, {"IDD_RP_RC", IDD_RP_RC},
      {"IDD_RP_TS", IDD_RP_TS}, {"IDD_CI_CD", IDD_CI_CD}, {"IDD_CI_NC", IDD_CI_NC}, {"IDD_CI_SD", IDD_CI_SD},
      {"IDD_CI_BO", IDD_CI_CAB}, {"IDD_CI_CR", IDD_CI_CAB}, {"IDD_CI_ES", IDD_CI_CAB}, {"IDD_CI_KP", IDD_CI_CAB},
      {"IDD_CI_LC", IDD_CI_LC}, {"IDD_CI_IA", IDD_CI_IA}, {"IDD_PM_AM", IDD_PM_AM}, {"IDD_PM_RM", IDD_PM_RM},
      {"IDD_PM_IR", IDD_PM_IR}, {"IDD_CG_CA", IDD_CG_CA}, {"IDD_CG_CI", IDD_CG_CI}, {"IDD_CG_IA", IDD_CG_IA},
      {"IDD_MI_IR", IDD_MI_IR}, {"IDD_MI_SD", IDD_MI_SD}, {"IDD_RP_CR", IDD_RP_CR}, {"IDD_RP_SD", IDD_RP_SD},
      {"IDD_RP_ER", IDD_RP_ER}, {"IDD_RP_SR", IDD_RP_SR}, {"IDD_TP_AP", IDD_TP_AP}, {"IDD_WN_SD", IDD_WN_SD},
      {"IDD_WN_PE", IDD_WN_PE}, {"IDD_WN_CI", IDD_WN_CI}};
  return forms;
}

std::map<std::string, std::pair<HINSTANCE, UINT>>& Registered() {
  static std::map<std::string, std::pair<HINSTANCE, UINT>> forms;
  return forms;
}
}  // namespace

BOOL FindConceptForm(const char* dialogName, HINSTANCE& module, UINT& id) {
  if (dialogName == nullptr) return FALSE;
  // A registered form wins over a table entry with the same name. If neither search succeeds,
  // module and id keep the caller's values.
  if (auto it = Registered().find(dialogName); it != Registered().end()) {
    module = it->second.first;
    id = it->second.second;
    return TRUE;
  }
  auto it = LibraryForms().find(dialogName);
  // A known name is not enough: without a resource module there is nothing to load the id from.
  if (it == LibraryForms().end() || AfxGetResourceHandle() == nullptr) return FALSE;
  module = AfxGetResourceHandle();
  id = it->second;
  return TRUE;
}

void RegisterConceptForm(const char* dialogName, HINSTANCE module, UINT id) {
  // Removing an entry brings the table's form of that name back into use, and removing an unknown
  // name does nothing. Registering a name again replaces its module and id.
  if (module == nullptr) Registered().erase(dialogName);
  else Registered()[dialogName] = {module, id};
}
