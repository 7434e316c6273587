/*
 * Builds a pop-up of text colours and paints each entry as a swatch beside its name. The
 * constructor makes one action per command id and stores the id's colour on it as a property; the
 * private style reads that property back when it paints the entry. A chosen entry passes its id to
 * the handler, and GetColor turns such an id into a colour without needing a menu.
 */
#include "app/ui/CColorMenu.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/gdi/WinGdi.h"
#include "platform/qt/QtWindows.h"
#include "platform/win/GdiHandles.h"

namespace {

// The system's default palette (its 20 static colours), of which the menu uses 16.
constexpr COLORREF kDefaultPalette[20] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
// Palette index of entries 32803 to 32818.
constexpr int kPaletteIndex[16] = {0, 1, 2, 3, 4, 5, 6, 12, 7, 13, 14, 15, 16, 17, 18, 19};

constexpr const char* kColorProperty = "finovarColor";

// Measures and paints the entries of one colour menu as the owner-drawn menu did.
class ColorMenuStyle : public QProxyStyle {
 public:
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || item == nullptr || item->menuItemType != QStyleOptionMenuItem::Normal)
      return QProxyStyle::sizeFromContents(type, option, size, widget);
    const QFontMetrics metrics(widget != nullptr ? widget->font() : item->font);
    return {metrics.horizontalAdvance(item->text) + CColorMenu::kTextLeft, metrics.height()};
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const auto* menu = qobject_cast<const QMenu*>(widget);
    if (element != CE_MenuItem || item == nullptr || menu == nullptr ||
        item->menuItemType != QStyleOptionMenuItem::Normal) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    QColor colour;
    // The style option carries the entry's text but not its action, so the action is found by
    // comparing texts. The names must therefore differ: of two equal ones, the later would colour
    // both.
    for (QAction* a : menu->actions())
      if (a->text() == item->text) colour = ToQColor(static_cast<COLORREF>(a->property(kColorProperty).toUInt()));
    const bool selected = (item->state & State_Selected) != 0;
    const QRect r = item->rect;
    painter->save();
    painter->fillRect(r, item->palette.brush(selected ? QPalette::Highlight : QPalette::Window));
    const QRect swatch(r.left() + CColorMenu::kSwatchLeft, r.top() + CColorMenu::kSwatchInset,
                       CColorMenu::kSwatchRight - CColorMenu::kSwatchLeft,
                       r.height() - 2 * CColorMenu::kSwatchInset);
    const QColor text = item->palette.color(selected ? QPalette::HighlightedText : QPalette::WindowText);
    painter->fillRect(swatch, colour);
    painter->setPen(text);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the -1:
    // in a row 16 pixels high the swatch fills x 5 to 44 and y 2 to 13, and its frame stays on
    // those pixels.
    painter->drawRect(swatch.adjusted(0, 0, -1, -1));
    painter->drawText(QRect(r.left() + CColorMenu::kTextLeft, r.top(), r.width() - CColorMenu::kTextLeft, r.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item->text);
    painter->restore();
  }
};

}  // namespace

COLORREF CColorMenu::GetColor(UINT id) {
  // Automatic lies just above white in the id range, so it is answered before the range check,
  // which would make it black.
  if (id == ID_COLOR_AUTOMATIC) return GetSysColor(COLOR_WINDOWTEXT);
  if (id < ID_COLOR_BLACK || id > ID_COLOR_WHITE) return RGB(0, 0, 0);
  // Id 32810 has offset 7, which gives palette index 12, RGB(128, 128, 128); 32811 gives index 7,
  // the lighter RGB(192, 192, 192).
  return kDefaultPalette[kPaletteIndex[id - ID_COLOR_BLACK]];
}

CColorMenu::CColorMenu(const CommandHandler& handler, QWidget* parent) : QMenu(parent) {
  auto* style = new ColorMenuStyle;
  // setStyle does not take ownership; as the style's parent, the menu deletes it.
  style->setParent(this);
  setStyle(style);
  for (UINT id = ID_COLOR_BLACK; id <= ID_COLOR_AUTOMATIC; ++id) {
    QAction* a = addAction(LoadResourceQString(id));
    a->setProperty(kCommandProperty, id);
    // The colour is fixed here, Automatic's too: a menu already built keeps the system colour it
    // started with.
    a->setProperty(kColorProperty, static_cast<uint>(GetColor(id)));
    connect(a, &QAction::triggered, this, [handler, id] {
      if (handler) handler(id);
    });
    m_actions[id] = a;
  }
}

QAction* CColorMenu::ActionFor(UINT id) const {
  auto it = m_actions.find(id);
  return it != m_actions.end() ? it->second : nullptr;
}

void CColorMenu::ShowBelow(QWidget* anchor) {
  // popup returns at once, so the choice arrives later through the handler. Without an anchor the
  // menu opens at the mouse pointer.
  popup(anchor != nullptr ? anchor->mapToGlobal(QPoint(0, anchor->height())) : QCursor::pos());
}
