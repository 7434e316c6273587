// What a compiled resource library exports: its resources as a table of typed, numbered
// (or named) byte blocks in one or more languages, and the lookup over that table. The
// resource compiler writes the table; the program reads it through platform/win/Resources.h.
#pragma once

extern "C" {
struct FinovarResource {
  unsigned short type;      // RT_DIALOG, RT_STRING ... (platform/win/Resources.h)
  unsigned short id;        // 0 when the resource is known by name
  const char* name;         // null when it is known by number
  unsigned short language;  // LANGID: 4105 English (Canada), 1033 English (United States)
  const unsigned char* data;
  unsigned size;
};
// The lookup each library exports under this name: type and id (or name, when id is 0);
// language 0 takes the library's own language first and the class library's (1033) second.
using FinovarFindResourceProc = const FinovarResource* (*)(unsigned type, unsigned id, const char* name,
                                                           unsigned language);
}

#define FINOVAR_FIND_RESOURCE_SYMBOL "FinovarFindResource"
