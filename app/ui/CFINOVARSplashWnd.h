// The start-up window: the product picture with the owner and version lines over it,
// shown for two seconds while the program comes up.
#pragma once
#include <QPixmap>
#include <QWidget>

#include "app/ui/SplashPicture.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CFINOVARSplashWnd : public QWidget {
 public:
  static constexpr int kDisplayMs = 2000;
  static constexpr int kTextTop = SplashPicture::kTextTop;  // the text sits below this line

  // Takes the owner line now; the window appears with Create.
  CFINOVARSplashWnd();

  // Shows the picture in the interface language centred on the screen with the text
  // (Windows-1252) drawn over it, and closes itself after its time.
  BOOL Create(const CString& text, bool frenchInterface = false);
  static QPixmap ProgramPicture(bool frenchInterface = false);

  const CString& GetOwnerLine() const { return m_strOwnerLine; }
  const QString& Text() const { return m_text; }
  const QPixmap& Picture() const { return m_picture; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CString m_strOwnerLine;
  QPixmap m_picture;
  QString m_text;
};
