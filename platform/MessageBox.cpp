/*
 * Sends boxes and beeps to one installed sink, at first a built-in one that prints to stderr and
 * answers at once. The sink pointer is never null and is not owned here, so a sink must stay alive
 * until another replaces it.
 */
#include "platform/MessageBox.h"

#include <cstdio>

#include "platform/Cp1252.h"

namespace {
class StderrBoxes : public IMessageBoxes {
 public:
  int Show(const std::string& text, const std::string& caption, UINT type) override {
    std::fprintf(stderr, "[%s] %s\n", Cp1252ToUtf8(caption).c_str(), Cp1252ToUtf8(text).c_str());
    return DefaultReply(type);
  }
  void Beep(UINT) override {}
};
StderrBoxes g_stderr;
IMessageBoxes* g_sink = &g_stderr;
}  // namespace

int DefaultReply(UINT type) {
  // The mask drops the icon and default-button bits: 0x124 leaves 4, MB_YESNO, which answers
  // IDYES.
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return IDOK;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL: case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
  }
}

IMessageBoxes* SetMessageBoxes(IMessageBoxes* sink) {
  IMessageBoxes* previous = g_sink == &g_stderr ? nullptr : g_sink;
  g_sink = sink ? sink : &g_stderr;
  return previous;
}
IMessageBoxes& GetMessageBoxes() { return *g_sink; }

int AfxMessageBox(const char* text, UINT type, const char* caption) {
  return g_sink->Show(text ? text : "", caption ? caption : "", type);
}
void MessageBeep(UINT type) { g_sink->Beep(type); }

int MessageBoxRecorder::Show(const std::string& text, const std::string& caption, UINT type) {
  boxes.push_back({text, caption, type});
  if (!replies.empty()) {
    int reply = replies.front();
    // Queued replies are used up in order, whatever buttons the box has.
    replies.erase(replies.begin());
    return reply;
  }
  return DefaultReply(type);
}
