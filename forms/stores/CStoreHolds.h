// Who still uses a cached entry of the layout store or the text store. The stores delete an
// entry for every holder when it is unloaded, so holders that unload (the form binder, the
// list binders, the yes/no mask) count themselves here and unload only as the last one out:
// two lists on one section, or a yes/no mask built from a section a list still shows, then
// never pull the texts out from under each other.
#pragma once
#include <map>
#include <string>

#include "platform/WinTypes.h"

class CStoreHolds {
 public:
  void Hold(const char* name);
  // TRUE when the last holder let go: only then may the entry leave its store's cache.
  // A release without a hold answers FALSE (nothing of ours is cached under that name).
  BOOL Release(const char* name);
  int Count(const char* name) const;

  // Names compare with case in both stores.
  static CStoreHolds& Layouts();
  static CStoreHolds& Sections();

 private:
  std::map<std::string, int> m_counts;
};
