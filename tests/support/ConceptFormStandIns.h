// What a concept window's tests need of the program around it: a shell whose chooser is
// never asked, a document host without settings, languages the test sets, and keys typed
// into a field as a user types them.
#pragma once
#include <vector>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/core/CConceptDocManager.h"
#include "app/core/IConceptDocHost.h"
#include "platform/LanguageQuestions.h"

namespace concept_form_test {

class Shell : public IConceptShell {
 public:
  int RunChooser(const std::vector<CConceptDocTemplate*>&, CConceptDocTemplate*&, CString&) override { return IDCANCEL; }
  BOOL PromptFileName(const FilePrompt&, CString&) override { return FALSE; }
  void PostExit() override {}
  CString LoadString(UINT) override { return CString(); }
  int ActiveConceptIndex() override { return -1; }
  BOOL OpenDocumentFile(const char*) override { return FALSE; }
};

class Host : public IConceptDocHost {
 public:
  CFINOVARProfile* GetProfile() override { return nullptr; }
  void SetMainWindowTitle(const char*) override {}
  bool IsMainWindowMaximized() const override { return false; }
};

class Languages : public ILanguageQuestions {
 public:
  bool IsFrenchOutput() const override { return french; }
  bool IsFrenchUI() const override { return french; }
  bool french = false;
};

// Selects the field's text, types text and Return, and lets the field's checks run.
inline void TypeInto(QWidget* w, const QString& text) {
  w->setFocus();
  QApplication::processEvents();
  if (auto* box = dynamic_cast<QAbstractSpinBox*>(w)) box->selectAll();
  if (auto* line = dynamic_cast<QLineEdit*>(w)) line->selectAll();
  QTest::keyClicks(w, text);
  QTest::keyClick(w, Qt::Key_Return);
  QApplication::processEvents();
}

}  // namespace concept_form_test
