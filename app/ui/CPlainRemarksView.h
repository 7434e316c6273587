// The remarks area of a concept window for now: a plain text box. It keeps the RTF bytes it
// was given until the agent types, and then gives the typed text as a simple RTF document.
// The rich-text remarks view takes its place through CreateRemarksView.
#pragma once
#include <functional>
#include <string>

#include <QPlainTextEdit>

#include "app/core/IRemarksView.h"

class CPlainRemarksView : public QPlainTextEdit, public IRemarksView {
 public:
  explicit CPlainRemarksView(QWidget* parent = nullptr);

  std::string GetRemarksRtf() const override;
  bool SetRemarksRtf(const std::string& rtf) override;

  // Called when the agent changes the text.
  void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

  // The text an RTF document shows, roughly: groups of fonts, colours and other
  // destinations left out, paragraph marks as line breaks.
  static QString PlainTextOf(const std::string& rtf);
  static std::string RtfOf(const QString& text);

 private:
  std::string m_rtf;      // as given; empty when the box is to give its own text
  bool m_bEdited = false;
  bool m_bSetting = false;
  std::function<void()> m_onChange;
};

// Makes the remarks view of a concept window: the one place where the window chooses it.
// widget receives the widget that shows it.
IRemarksView* CreateRemarksView(QWidget* parent, QWidget*& widget, std::function<void()> onChange);
