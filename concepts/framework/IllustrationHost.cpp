/*
 * Holds the one installed illustration host and answers with a built-in plain host while none is
 * set. Only a raw pointer is kept, so an installed host must outlive its installation.
 */
#include "concepts/framework/IllustrationHost.h"

#include <unistd.h>

#include "platform/DosPath.h"

namespace {
class PlainHost : public IIllustrationHost {
 public:
  std::string GetWorkDirectory() const override { return Current(); }
  std::string GetDataDirectory() const override { return Current(); }
  CIllustrationSettings GetSettings() const override { return {}; }
  std::string GetText(const char*, int) const override { return {}; }
  std::unique_ptr<IIllustrationStatusWindow> CreateStatusWindow() override { return nullptr; }

 private:
  static std::string Current() {
    char buffer[4096];
    // If the current directory cannot be read, for instance because its path exceeds the buffer,
    // the root of C: stands in.
    return getcwd(buffer, sizeof buffer) != nullptr ? MapHostToDos(buffer) : std::string("C:\\");
  }
};

PlainHost g_plainHost;
IIllustrationHost* g_host = nullptr;
}  // namespace

IIllustrationHost* SetIllustrationHost(IIllustrationHost* host) {
  IIllustrationHost* previous = g_host;
  g_host = host;
  return previous;
}
IIllustrationHost& GetIllustrationHost() { return g_host != nullptr ? *g_host : g_plainHost; }
