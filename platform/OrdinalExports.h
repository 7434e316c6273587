// Exports by ordinal for our shared libraries. The host loader knows only names, so a
// library that is bound by number publishes one table, under the symbol below, listing
// its numbered entries; GetProcAddress with a small integer looks the number up there.
// The entries keep their names exported as well.
//
// In exactly one source file of the library:
//   FINOVAR_ORDINAL_TABLE(FINOVAR_ORDINAL(1, WithdrawalCalculator))
#pragma once

// Every library that exports by ordinal is built with hidden default visibility, so only
// what is marked here leaves the library.
#define FINOVAR_EXPORT __attribute__((visibility("default")))

// The name the loader looks up; the table is plain data with C linkage.
#define FINOVAR_ORDINAL_TABLE_SYMBOL "FinovarOrdinalTable"

extern "C" {
struct FinovarOrdinalEntry {
  unsigned short ordinal;  // 1-based, as a module-definition file numbers exports
  const char* name;
  void (*proc)();
};
struct FinovarOrdinals {
  unsigned count;
  const FinovarOrdinalEntry* entries;
};
}

#define FINOVAR_ORDINAL(number, function) \
  FinovarOrdinalEntry { (number), #function, reinterpret_cast<void (*)()>(&(function)) }

#define FINOVAR_ORDINAL_TABLE(...)                                                         \
  namespace {                                                                               \
  const FinovarOrdinalEntry kFinovarOrdinalEntries[] = {__VA_ARGS__};                       \
  }                                                                                         \
  extern "C" FINOVAR_EXPORT const FinovarOrdinals FinovarOrdinalTable;                      \
  extern "C" const FinovarOrdinals FinovarOrdinalTable = {                                  \
      sizeof(kFinovarOrdinalEntries) / sizeof(kFinovarOrdinalEntries[0]), kFinovarOrdinalEntries}
