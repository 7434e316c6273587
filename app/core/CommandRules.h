// The main window's one update rule: for a command id and the state of the concept window
// shown, whether the command is enabled and whether it carries a check or radio mark. The
// rules hold only while a concept window is shown; without one, and for the commands whose
// owner keeps its own state (the remarks' formatting, the framework's Send), the handler's
// own rule stands. A command without a handler is greyed whatever the rule says.
#pragma once
#include "platform/WinTypes.h"

struct CommandContext {
  enum class Tab { Form, Remarks, Table, Chart };
  bool conceptShown = false;  // a concept window with its document is the active one
  bool inPreview = false;
  bool saveBlocked = false;  // the withdrawal-library rule keeps the concept from saving
  bool statusBarVisible = false;
  bool toolBarVisible = false;
  bool largeToolBarVisible = false;
  bool wnEdition = false;
  bool webBrowser = false;
  Tab tab = Tab::Form;
  int tabNumber = 0;  // the table or chart number of a table or chart tab
  int tableCount = 0;
  int chartCount = 0;  // the chart tabs: the report layout's charts, four at most
};

struct CommandState {
  bool own = false;  // the handler's own rule decides; the fields below do not count
  bool enabled = true;
  enum Mark { None, Unchecked, Checked, RadioOff, RadioOn } mark = None;
  bool operator==(const CommandState&) const = default;
};

CommandState CommandRule(UINT id, const CommandContext& context);
