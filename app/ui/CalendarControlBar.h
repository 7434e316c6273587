// The large toolbar: eight big buttons (New, Open, Save, View, Print, Chart, Help, Create)
// in a bar docked at the main window's left side. The buttons share the bar's length
// equally (the last takes what the division leaves) and fill its breadth; each follows
// its command's state and shows its greyed picture while the command is disabled.
#pragma once
#include <QDockWidget>
#include <QList>

#include "platform/qt/ResourceLoader.h"
#include "platform/WinTypes.h"

class QToolButton;

class CalendarControlBar : public QDockWidget {
 public:
  static constexpr int kButtons = 8;
  static constexpr UINT kCommands[kButtons] = {57600, 57601, 57603, 57609, 57607, 33100, 57669, 32790};
  // The captions are strings 61985 to 61992 of the resource library.
  static constexpr UINT kFirstCaption = 61985;
  // The width it takes docked, and the height it asks for.
  static constexpr int kDockedWidth = 100;
  static constexpr int kDockedHeight = 550;

  CalendarControlBar(const CommandHandler& handler, QWidget* parent);

  // The command actions of the buttons, for the main window's command table.
  const QList<QAction*>& Actions() const { return m_actions; }
  QToolButton* Button(int i) const { return m_buttons.value(i); }

 private:
  class Body;
  QList<QAction*> m_actions;
  QList<QToolButton*> m_buttons;
};
