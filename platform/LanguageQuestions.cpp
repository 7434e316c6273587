/*
 * Keeps the installed language answers behind a pointer that is never null, with English as the
 * fallback.
 */
#include "platform/LanguageQuestions.h"

namespace {
struct EnglishOnly : ILanguageQuestions {
  bool IsFrenchOutput() const override { return false; }
  bool IsFrenchUI() const override { return false; }
};
const EnglishOnly g_english;
const ILanguageQuestions* g_questions = &g_english;
}  // namespace

const ILanguageQuestions* SetLanguageQuestions(const ILanguageQuestions* questions) {
  // The default is reported as null, so passing the result back restores it.
  const ILanguageQuestions* previous = g_questions == &g_english ? nullptr : g_questions;
  g_questions = questions ? questions : &g_english;
  return previous;
}
const ILanguageQuestions& GetLanguageQuestions() { return *g_questions; }
