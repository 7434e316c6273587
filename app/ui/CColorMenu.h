// The text-colour pop-up of the remarks: 17 entries, commands 32803 to 32819, each drawn as
// a swatch of its colour beside its name. 32819 "Automatic" is the system's window-text
// colour; the others are colours of the system's default palette.
#pragma once
#include <QMenu>
#include <map>

#include "platform/qt/ResourceLoader.h"
#include "platform/win/WinUser.h"
#include "resources/resource.h"

class CColorMenu : public QMenu {
 public:
  // The entries take their names from the strings of the same ids; a chosen entry's
  // command goes to handler.
  explicit CColorMenu(const CommandHandler& handler, QWidget* parent = nullptr);

  // The colour of an entry; 0 (black) for an id that is none of them.
  static COLORREF GetColor(UINT id);
  QAction* ActionFor(UINT id) const;
  // Opens under anchor (the format bar's Colour button), its left edges on the anchor's.
  void ShowBelow(QWidget* anchor);

  // The drawing of the entries: the swatch from 5 to 45 pixels, 2 pixels inside the
  // entry's top and bottom, the name 50 pixels from the left; an entry is as wide as its
  // name plus 50 and as high as the menu font's line.
  static constexpr int kSwatchLeft = 5, kSwatchRight = 45, kSwatchInset = 2, kTextLeft = 50;

 private:
  std::map<UINT, QAction*> m_actions;
};
