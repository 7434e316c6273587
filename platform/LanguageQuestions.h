// The two language questions the value classes ask the application object. The
// application installs itself at start-up; tests install their own answers.
#pragma once

class ILanguageQuestions {
 public:
  virtual ~ILanguageQuestions() = default;
  virtual bool IsFrenchOutput() const = 0;  // report language
  virtual bool IsFrenchUI() const = 0;      // interface language
};

// Null restores the default (English for both). Returns the questions installed before
// (null for the default).
const ILanguageQuestions* SetLanguageQuestions(const ILanguageQuestions* questions);
const ILanguageQuestions& GetLanguageQuestions();

// Installs questions for a scope and puts back the ones before it when the scope ends,
// however it ends.
class ScopedLanguageQuestions {
 public:
  explicit ScopedLanguageQuestions(const ILanguageQuestions* questions)
      : m_pPrevious(SetLanguageQuestions(questions)) {}
  ~ScopedLanguageQuestions() { SetLanguageQuestions(m_pPrevious); }
  ScopedLanguageQuestions(const ScopedLanguageQuestions&) = delete;
  ScopedLanguageQuestions& operator=(const ScopedLanguageQuestions&) = delete;

 private:
  const ILanguageQuestions* m_pPrevious;
};
