// Message boxes and beeps behind one interface. The user interface installs a sink that
// shows real dialogs; tests install MessageBoxRecorder, so no test ever blocks on a box.
#pragma once
#include <string>
#include <vector>

#include "platform/WinTypes.h"

// Button sets, icons and answers with their Windows values.
enum : UINT {
  MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5, MB_ICONHAND = 0x10, MB_ICONSTOP = 0x10, MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30,
  MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40, MB_DEFBUTTON2 = 0x100,
  MB_TYPEMASK = 0xF, MB_ICONMASK = 0xF0,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

class IMessageBoxes {
 public:
  virtual ~IMessageBoxes() = default;
  // Texts are Windows-1252 bytes, as the stores hold them. Returns the button pressed.
  virtual int Show(const std::string& text, const std::string& caption, UINT type) = 0;
  virtual void Beep(UINT type) = 0;
};

// Null restores the default sink (prints to stderr and answers the first button). Returns
// the sink installed before (null for the default).
IMessageBoxes* SetMessageBoxes(IMessageBoxes* sink);
IMessageBoxes& GetMessageBoxes();

// Installs a sink for a scope and puts back the one before it when the scope ends.
class ScopedMessageBoxes {
 public:
  explicit ScopedMessageBoxes(IMessageBoxes* sink) : m_pPrevious(SetMessageBoxes(sink)) {}
  ~ScopedMessageBoxes() { SetMessageBoxes(m_pPrevious); }
  ScopedMessageBoxes(const ScopedMessageBoxes&) = delete;
  ScopedMessageBoxes& operator=(const ScopedMessageBoxes&) = delete;

 private:
  IMessageBoxes* m_pPrevious;
};

int AfxMessageBox(const char* text, UINT type = MB_OK, const char* caption = "FINOVAR");
void MessageBeep(UINT type);

// Records every box and beep; answers with the queued replies, else the first button. It
// is the sink while it lives; the sink before it comes back when it goes.
class MessageBoxRecorder : public IMessageBoxes {
 public:
  struct Box {
    std::string text;
    std::string caption;
    UINT type;
  };
  MessageBoxRecorder() : m_installed(this) {}
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  int Show(const std::string& text, const std::string& caption, UINT type) override;
  void Beep(UINT type) override { beeps.push_back(type); }
  void QueueReply(int reply) { replies.push_back(reply); }

  std::vector<Box> boxes;
  std::vector<UINT> beeps;
  std::vector<int> replies;

 private:
  ScopedMessageBoxes m_installed;
};

// The first button of a button set: what a box answers when nobody can press one.
int DefaultReply(UINT type);
