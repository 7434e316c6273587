/*
 * Builds a frameless window that stays on top, showing a picture with the owner line and a fixed
 * text over its lower part. Create loads and joins everything once, and paintEvent only draws the
 * stored results.
 */
#include "editor/ui/CSpanwrightSplashWnd.h"

#include "app/core/SplashText.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "editor/core/SpanwrightIds.h"
#include "platform/Cp1252.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"
#include "platform/win/Resources.h"

CSpanwrightSplashWnd::CSpanwrightSplashWnd()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("SpanwrightSplash");
}

CString CSpanwrightSplashWnd::RegisteredOwner() { return RegisteredOwnerName(); }

CString CSpanwrightSplashWnd::OwnerLine(const char* owner) {
  CString text;
  if (owner == nullptr || *owner == '\0') {
    LoadString(text, IDS_SNW_OWNER_UNKNOWN);
    return text;
  }
  LoadString(text, IDS_SNW_OWNER_PREFIX);
  text += owner;
  text += "\n";
  return text;
}

BOOL CSpanwrightSplashWnd::Create() {
  m_picture = LoadResourcePixmap(IDB_SNW_SPLASH);
  CString tail;
  LoadString(tail, IDS_SNW_SPLASH_TEXT);
  CString text = OwnerLine(RegisteredOwner());
  text += tail;
  m_text = FromAnsi(text.ToStdString());
  // Without a picture the window still gets a usable size. The size must be set before the move
  // below, because centring subtracts the middle of rect().
  setFixedSize(m_picture.isNull() ? QSize(420, 260) : m_picture.size());
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
  // Closing only hides the window; its owner still deletes it. With this as context, the timer
  // does not fire after an earlier deletion.
  QTimer::singleShot(kDisplayMs, this, [this] { close(); });
  show();
  return TRUE;
}

void CSpanwrightSplashWnd::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xF4, 0xF4, 0xF4));
  p.drawPixmap(0, 0, m_picture);
  QFont font("Arial");
  font.setPointSizeF(8);
  p.setFont(font);
  // A window 260 high leaves 80 for the text; one shorter than kTextTop gets 0 instead of a
  // negative height.
  p.drawText(QRect(0, kTextTop, width(), std::max(0, height() - kTextTop)), Qt::AlignCenter, m_text);
}
