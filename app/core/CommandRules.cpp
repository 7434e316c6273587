#include "app/core/CommandRules.h"

#include "resources/resource.h"

namespace {
CommandState Enabled(bool enabled) { return {false, enabled, CommandState::None}; }
CommandState Check(bool checked) { return {false, true, checked ? CommandState::Checked : CommandState::Unchecked}; }
CommandState Radio(bool enabled, bool on) { return {false, enabled, on ? CommandState::RadioOn : CommandState::RadioOff}; }
CommandState Own() { return {true, true, CommandState::None}; }
}  // namespace

CommandState CommandRule(UINT id, const CommandContext& c) {
  if (!c.conceptShown) return Own();
  using Tab = CommandContext::Tab;
  switch (id) {
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_FILE_PRINT_PREVIEW:
      return Enabled(!c.inPreview);
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
      return Enabled(!c.saveBlocked);
    case ID_FILE_SEND_MAIL:
      return Own();
    case ID_VIEW_STATUS_BAR:
      return Check(c.statusBarVisible);
    case ID_VIEW_TOOLBAR:
      return Check(c.toolBarVisible);
    case ID_VIEW_LARGE_TOOLBAR:
      return Check(c.largeToolBarVisible);
    case ID_VIEW_BASIC_INFO:
      return Radio(true, c.tab == Tab::Form);
    case ID_VIEW_REMARKS:
      return Radio(!c.wnEdition, c.tab == Tab::Remarks);
    case ID_CONTEXT_HELP:
      return Enabled(c.tab == Tab::Form);
    case ID_WEB_TUTORIAL:
    case ID_WEB_HOME:
      return Enabled(c.webBrowser);
    default:
      break;
  }
  // The tab commands: a table or chart the concept does not have is greyed (its key does
  // nothing); the first chart command stands for whether the report has charts at all.
  if (id >= ID_TABLE_TAB1 && id <= ID_TABLE_TAB4) {
    const int n = static_cast<int>(id - ID_TABLE_TAB1);
    return Radio(n < c.tableCount, c.tab == Tab::Table && c.tabNumber == n);
  }
  if (id >= ID_CHART_TAB1 && id <= ID_CHART_TAB4) {
    const int n = static_cast<int>(id - ID_CHART_TAB1);
    return Radio(n < c.chartCount, c.tab == Tab::Chart && c.tabNumber == n);
  }
  // The remarks' formatting, its colour entries and its font: the remarks view's rules.
  if ((id >= ID_CHAR_BULLET && id <= ID_PARA_CENTER) || (id >= ID_COLOR_BLACK && id <= ID_FORMAT_TABS) ||
      id == ID_FORMAT_FONT)
    return Own();
  return Enabled(true);
}
