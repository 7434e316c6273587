// The program's message-box sink: real, modal Qt boxes over the active window.
#pragma once
#include "platform/MessageBox.h"

class QtMessageBoxes : public IMessageBoxes {
 public:
  int Show(const std::string& text, const std::string& caption, UINT type) override;
  void Beep(UINT type) override;
};
