#include "app/CFINOVARSplashWnd.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/SplashText.h"
#include "platform/qt/QtWindows.h"

CFINOVARSplashWnd::CFINOVARSplashWnd()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_strOwnerLine(RegisteredOwnerLine()) {
  setAttribute(Qt::WA_DeleteOnClose, false);
}

QPixmap CFINOVARSplashWnd::ProgramPicture() {
  // The splash picture is the program's own, not the resource library's: the window is
  // built before any library is loaded. Drawn rather than stored, at 420 x 300.
  QPixmap picture(420, 300);
  QPainter p(&picture);
  QLinearGradient sky(0, 0, 0, kTextTop);
  sky.setColorAt(0, QColor(0, 0, 128));
  sky.setColorAt(1, QColor(40, 80, 160));
  p.fillRect(0, 0, 420, kTextTop, sky);
  p.fillRect(0, kTextTop, 420, 300 - kTextTop, QColor(240, 240, 232));
  p.setPen(QColor(255, 255, 206));
  p.drawLine(0, kTextTop - 1, 420, kTextTop - 1);
  QFont title("Arial");
  title.setPixelSize(64);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 60, 420, 90), Qt::AlignCenter, "FINOVAR");
  QFont sub("Arial");
  sub.setPixelSize(16);
  p.setFont(sub);
  p.setPen(QColor(255, 255, 206));
  p.drawText(QRect(0, 150, 420, 40), Qt::AlignCenter, "Life insurance concepts");
  p.end();
  return picture;
}

BOOL CFINOVARSplashWnd::Create(const CString& text) {
  m_picture = ProgramPicture();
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
