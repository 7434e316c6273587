// The main window's update rules as one table: a command id in a state of the concept
// window gives its enabled state and its mark.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/core/CommandRules.h"
#include "resources/resource.h"

namespace {

using Tab = CommandContext::Tab;
using Mark = CommandState::Mark;

// Builds a context with the concept window open, two tables and three charts. The change runs
// last, so it can override these values too, as the row without charts does with chartCount = 0.
// Without a change the function object is empty and is not called.
CommandContext Shown(const std::function<void(CommandContext&)>& change = nullptr) {
  CommandContext c;
  c.conceptShown = true;
  c.tableCount = 2;
  c.chartCount = 3;
  if (change) change(c);
  return c;
}

// One row of the table: id and context go into CommandRule, and its answer is held against
// expected. The text in what identifies the row when a check fails.
struct Case {
  const char* what;
  UINT id;
  CommandContext context;
  CommandState expected;
};

// The rule leaves the command to its own handler. Only the first member is compared for such a
// row, so the enabled state and the mark given here have no effect.
constexpr CommandState kOwn{true, true, Mark::None};
// None is a state of its own and does not stand for "off". A command that carries a mark answers
// Unchecked or RadioOff when it is off, so its rows spell the state out instead of using this
// constant.
constexpr CommandState kOn{false, true, Mark::None};
// Disabled and unmarked. A disabled tab command still answers RadioOff, as the row for table 3 of
// two shows, and does not match this constant.
constexpr CommandState kOff{false, false, Mark::None};

TEST(CommandRulesTest, EachCommandInEachStateOfTheConceptWindow) {
  // Makes a change for Shown that brings tab t with number n to the front. The captures are copies
  // because the returned lambda outlives the parameters. Numbers count from zero, so table 2 has
  // number 1 and goes with ID_TABLE_TAB1 + 1.
  const auto tab = [](Tab t, int n = 0) { return [t, n](CommandContext& c) { c.tab = t; c.tabNumber = n; }; };
  // The tab rows separate the conditions of the mark. With chart 1 in front, table 1 has the same
  // number 0 but is of another kind, so it stays RadioOff. With two tables, index 2 is not below
  // the count, so table 3 is disabled. The kOwn rows with Shown() list commands the rule must
  // leave alone even while the concept window is open.
  const std::vector<Case> cases = {
      {"no concept window: the handler's own rule", ID_FILE_SAVE, CommandContext{}, kOwn},
      {"no concept window, even for a tab", ID_CHART_TAB1, CommandContext{}, kOwn},
      {"New", ID_FILE_NEW, Shown(), kOn},
      {"New in preview", ID_FILE_NEW, Shown([](CommandContext& c) { c.inPreview = true; }), kOff},
      {"Open in preview", ID_FILE_OPEN, Shown([](CommandContext& c) { c.inPreview = true; }), kOff},
      {"Preview in preview", ID_FILE_PRINT_PREVIEW, Shown([](CommandContext& c) { c.inPreview = true; }), kOff},
      {"Print in preview", ID_FILE_PRINT, Shown([](CommandContext& c) { c.inPreview = true; }), kOn},
      {"Save", ID_FILE_SAVE, Shown(), kOn},
      {"Save under the withdrawal-library rule", ID_FILE_SAVE, Shown([](CommandContext& c) { c.saveBlocked = true; }), kOff},
      {"Save As likewise", ID_FILE_SAVE_AS, Shown([](CommandContext& c) { c.saveBlocked = true; }), kOff},
      {"Send: the framework's", ID_FILE_SEND_MAIL, Shown(), kOwn},
      {"Print Setup", ID_FILE_PRINT_SETUP, Shown(), kOn},
      {"Create New Product", ID_CREATE_PRODUCT, Shown(), kOn},
      {"Exit", ID_APP_EXIT, Shown(), kOn},
      {"About", ID_APP_ABOUT, Shown(), kOn},
      {"Status Bar shown", ID_VIEW_STATUS_BAR, Shown([](CommandContext& c) { c.statusBarVisible = true; }),
       {false, true, Mark::Checked}},
      {"Status Bar hidden", ID_VIEW_STATUS_BAR, Shown(), {false, true, Mark::Unchecked}},
      {"Small Toolbar shown", ID_VIEW_TOOLBAR, Shown([](CommandContext& c) { c.toolBarVisible = true; }),
       {false, true, Mark::Checked}},
      {"Large Toolbar shown", ID_VIEW_LARGE_TOOLBAR, Shown([](CommandContext& c) { c.largeToolBarVisible = true; }),
       {false, true, Mark::Checked}},
      {"Large Toolbar hidden", ID_VIEW_LARGE_TOOLBAR, Shown(), {false, true, Mark::Unchecked}},
      {"Basic Info on the form", ID_VIEW_BASIC_INFO, Shown(tab(Tab::Form)), {false, true, Mark::RadioOn}},
      {"Basic Info on the remarks", ID_VIEW_BASIC_INFO, Shown(tab(Tab::Remarks)), {false, true, Mark::RadioOff}},
      {"Remarks on the remarks", ID_VIEW_REMARKS, Shown(tab(Tab::Remarks)), {false, true, Mark::RadioOn}},
      {"Remarks in the WN edition", ID_VIEW_REMARKS, Shown([](CommandContext& c) { c.wnEdition = true; }),
       {false, false, Mark::RadioOff}},
      {"table 2 on table 2", ID_TABLE_TAB1 + 1, Shown(tab(Tab::Table, 1)), {false, true, Mark::RadioOn}},
      {"table 1 on table 2", ID_TABLE_TAB1, Shown(tab(Tab::Table, 1)), {false, true, Mark::RadioOff}},
      {"table 1 on chart 1", ID_TABLE_TAB1, Shown(tab(Tab::Chart, 0)), {false, true, Mark::RadioOff}},
      {"table 3 of two", ID_TABLE_TAB1 + 2, Shown(), {false, false, Mark::RadioOff}},
      {"chart 1 on chart 1", ID_CHART_TAB1, Shown(tab(Tab::Chart, 0)), {false, true, Mark::RadioOn}},
      {"chart 1 on table 1", ID_CHART_TAB1, Shown(tab(Tab::Table, 0)), {false, true, Mark::RadioOff}},
      {"chart 1 without charts", ID_CHART_TAB1, Shown([](CommandContext& c) { c.chartCount = 0; }),
       {false, false, Mark::RadioOff}},
      {"chart 4 of three", ID_CHART_TAB4, Shown(), {false, false, Mark::RadioOff}},
      {"chart setup", ID_SETUP_CHART, Shown(), kOn},
      {"user setup", ID_SETUP_USER, Shown(tab(Tab::Chart)), kOn},
      {"fonts", ID_SETUP_FONTS, Shown(), kOn},
      {"ledger shade", ID_SETUP_SHADE, Shown(), kOn},
      {"the format bar's Colour", ID_CHAR_COLOR, Shown(tab(Tab::Remarks)), kOn},
      {"bold: the remarks view's", ID_CHAR_BOLD, Shown(tab(Tab::Remarks)), kOwn},
      {"bullet: the remarks view's", ID_CHAR_BULLET, Shown(), kOwn},
      {"align right: the remarks view's", ID_PARA_RIGHT, Shown(), kOwn},
      {"a colour entry: the remarks view's", ID_COLOR_BLACK + 3, Shown(), kOwn},
      {"Paragraph: the remarks view's", ID_FORMAT_PARAGRAPH, Shown(), kOwn},
      {"Tabs: the remarks view's", ID_FORMAT_TABS, Shown(), kOwn},
      {"Font: the remarks view's", ID_FORMAT_FONT, Shown(), kOwn},
      {"help index", ID_HELP_INDEX, Shown(), kOn},
      {"using help", ID_HELP_USING, Shown(), kOn},
      {"context help on the form", ID_CONTEXT_HELP, Shown(tab(Tab::Form)), kOn},
      {"context help on the remarks", ID_CONTEXT_HELP, Shown(tab(Tab::Remarks)), kOff},
      {"context help on a chart", ID_CONTEXT_HELP, Shown(tab(Tab::Chart)), kOff},
      {"context help on a table", ID_CONTEXT_HELP, Shown(tab(Tab::Table)), kOff},
      {"tutorial with a browser", ID_WEB_TUTORIAL, Shown([](CommandContext& c) { c.webBrowser = true; }), kOn},
      {"tutorial without", ID_WEB_TUTORIAL, Shown(), kOff},
      {"home page without", ID_WEB_HOME, Shown(), kOff},
      {"any other command", ID_HELP, Shown(tab(Tab::Chart)), kOn},
  };
  for (const Case& c : cases) {
    const CommandState got = CommandRule(c.id, c.context);
    // Compared for every row, so a rule that wrongly steps aside is reported as such, as is one
    // that wrongly decides for the handler.
    EXPECT_EQ(got.own, c.expected.own) << c.what;
    // Past this point the rule itself has to decide. Where the handler decides, the other two
    // members carry no answer to test.
    if (c.expected.own) continue;
    EXPECT_EQ(got.enabled, c.expected.enabled) << c.what;
    EXPECT_EQ(got.mark, c.expected.mark) << c.what;
  }
}

}  // namespace
