// The editor's start-up window: picture 139 of its language library with the owner line
// and text 130 below it, shown for three and a half seconds.
#pragma once
#include <QPixmap>
#include <QWidget>

#include "platform/CString.h"
#include "platform/WinTypes.h"

class CSpanwrightSplashWnd : public QWidget {
 public:
  static constexpr int kDisplayMs = 3500;
  static constexpr int kTextTop = 180;  // the picture leaves its lower band for the text

  CSpanwrightSplashWnd();
  // Shows the window centred on the screen; it closes itself after its time.
  BOOL Create();

  // String 62000 followed by the owner and a line break, or 62001 without an owner.
  static CString OwnerLine(const char* owner);
  // The user's full name from the system's user database; empty when it has none.
  static CString RegisteredOwner();
  const QString& Text() const { return m_text; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_picture;
  QString m_text;
};
