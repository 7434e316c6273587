// The two language questions the value classes ask the application object. The
// application installs itself at start-up; tests install their own answers.
#pragma once

class ILanguageQuestions {
 public:
  virtual ~ILanguageQuestions() = default;
  virtual bool IsFrenchOutput() const = 0;  // report language
  virtual bool IsFrenchUI() const = 0;      // interface language
};

// Null restores the default (English for both).
void SetLanguageQuestions(const ILanguageQuestions* questions);
const ILanguageQuestions& GetLanguageQuestions();
