#include "app/ui/CFINOVARSplashWnd.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/ui/SplashPicture.h"
#include "app/core/SplashText.h"
#include "platform/qt/QtWindows.h"

CFINOVARSplashWnd::CFINOVARSplashWnd()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_strOwnerLine(RegisteredOwnerLine()) {
  setAttribute(Qt::WA_DeleteOnClose, false);
}

QPixmap CFINOVARSplashWnd::ProgramPicture(bool frenchInterface) {
  // The program's own picture, not the resource library's: the window is built before any
  // library is loaded. The build drew it; fromImage copies the pixels out of the program.
  return QPixmap::fromImage(SplashPicture::Built(frenchInterface));
}

BOOL CFINOVARSplashWnd::Create(const CString& text, bool frenchInterface) {
  m_picture = ProgramPicture(frenchInterface);
  m_text = FromAnsi(text.ToStdString());
  setFixedSize(m_picture.size());
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  QTimer::singleShot(kDisplayMs, this, [this] { close(); });
  // A splash window is painted within show(), before any event loop runs: once the window
  // is exposed the toolkit paints it there, and before that a repaint would be dropped.
  show();
  return TRUE;
}

void CFINOVARSplashWnd::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, m_picture);
  QFont font("Arial");
  font.setPointSizeF(7.5);
  p.setFont(font);
  const QRect below(0, kTextTop, width(), std::max(0, height() - kTextTop));
  p.drawText(below, Qt::AlignCenter, m_text);
}
