// The text store on arbitrary bytes: every section in both languages, every text, the
// reload of both languages. It must give messages, never read out of bounds.
#include <cstdio>

#include "forms/stores/CStringTableFile.h"
#include "platform/MessageBox.h"
#include "tests/fuzz/StoreFuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::freopen("/dev/null", "w", stdout);  // the sizing message
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MessageBoxRecorder* boxes = new MessageBoxRecorder;
  boxes->boxes.clear();
  const std::string& path = FuzzStorePath("FINOVAR.WCT");
  WriteFuzzStore(path, data, size);
  CStringTableFile store(path.c_str());
  for (int i = 0; i < store.GetEntryCount(); ++i) {
    std::string name = store.GetIndexName(i);
    for (int language : {0, 1, 0}) {
      int index = store.Load(name.c_str(), language);
      if (const CStringTable* t = store.GetTable(index)) {
        std::size_t sum = 0;
        for (int s = -1; s <= t->GetCount(); ++s) {
          for (int c = -1; c < 3; ++c) sum += std::string(t->GetString(s, c)).size();
          sum += static_cast<std::size_t>(t->GetStringLength(s) + t->GetStringSize(s) + t->GetComponentCount(s));
        }
        (void)sum;
      }
    }
  }
  store.ReloadLanguage(1, 0xFFFF);
  store.ReloadLanguage(0, 2);
  if (store.GetEntryCount() > 0) store.Unload(store.GetIndexName(0));
  return 0;
}
