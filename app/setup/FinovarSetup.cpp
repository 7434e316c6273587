// finovar-setup: makes an installed copy of FINOVAR usable. The files are already in place
// (cmake --install copies the programs, resource libraries and installed data into one
// folder); this writes the machine hive with the folder's DOS paths, creates the work
// directory, gives the current user the product key and gives the user's desktop the
// program's entry and the concept files' types (unless --no-desktop), so that a concept
// file opened from a file manager starts FINOVAR on it.
//
//   finovar-setup [--program DIR] [--work DIR] [--edition NAME] [--no-desktop]
//
// DIR defaults to the folder of finovar-setup itself, the work directory to DIR/WORK, the
// edition to the generic one. The hives go where the registry layer puts them
// (FINOVAR_REGISTRY_DIR, else the machine hive beside the programs and the user hive in
// the user's configuration folder).
#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/casedata/InsurerEdition.h"
#include "app/core/ProductKey.h"
#include "app/setup/DesktopIntegration.h"
#include "editor/core/SpanwrightSettings.h"
#include "forms/stores/CRegKey.h"
#include "platform/DosPath.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "finovar-setup: %s\n", message.c_str());
  return 1;
}

// The DOS path the program will be told, checked to lead back to the same folder: a host
// folder whose name the path composer cannot carry (a '+', ';' or '=' in it) is refused
// here rather than found missing at every start.
bool DosPathFor(const fs::path& host, std::string& dos, std::string& error) {
  dos = MapHostToDos(host.string());
  std::string back = MapPathToHost(dos);
  if (dos.empty() || back.empty() || fs::path(back).lexically_normal() != host.lexically_normal()) {
    error = "the folder " + host.string() + " has no DOS path that leads back to it";
    return false;
  }
  for (char c : dos.substr(2))
    if (std::strchr("+=[];,?/\"", c) != nullptr) {
      error = "the folder " + host.string() + " has a character DOS paths cannot hold: '" + c + "'";
      return false;
    }
  return true;
}

fs::path SelfFolder() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : self.parent_path();
}

bool SetString(CRegKey& key, const char* name, const std::string& value, std::string& error) {
  if (key.SetValue(name, value.c_str())) return true;
  error = std::string("cannot write \"") + name + "\": " + key.GetErrorText(key.GetStatus()).ToStdString();
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path program, work;
  std::string edition = "Generic";
  bool desktop = true;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--no-desktop") {
      desktop = false;
    } else if ((a == "--program" || a == "--work" || a == "--edition") && i + 1 < argc) {
      std::string v = argv[++i];
      if (a == "--program") program = v;
      else if (a == "--work") work = v;
      else edition = v;
    } else {
      return Fail("usage: finovar-setup [--program DIR] [--work DIR] [--edition NAME] [--no-desktop]");
    }
  }
  if (InsurerEditionFromName(edition.c_str()) == InsurerEdition::Generic &&
      strcasecmp(edition.c_str(), "Generic") != 0)
    return Fail("unknown edition \"" + edition + "\" (Generic, WN, YB, Belmora, Ornwell, Quillon Life, Vantry, Dunmere)");

  std::error_code ec;
  program = fs::absolute(program.empty() ? SelfFolder() : program, ec).lexically_normal();
  if (!fs::is_directory(program)) return Fail("no program folder " + program.string());
  work = fs::absolute(work.empty() ? program / "WORK" : work, ec).lexically_normal();
  fs::create_directories(work, ec);
  if (ec || !fs::is_directory(work)) return Fail("cannot create the work folder " + work.string());

  std::string dosProgram, dosWork, error;
  if (!DosPathFor(program, dosProgram, error) || !DosPathFor(work, dosWork, error)) return Fail(error);

  const REGSAM access = KEY_READ | KEY_WRITE;
  CRegKey machineRoot(HKEY_LOCAL_MACHINE, nullptr, 0), userRoot(HKEY_CURRENT_USER, nullptr, 0);
  CRegKey machine, user;
  DWORD disposition = 0;
  if (!machineRoot.CreateKey(kProductKeyPath, nullptr, REG_OPTION_NON_VOLATILE, access, machine, &disposition))
    return Fail("cannot create the machine key in " + GetHivePath(HKEY_LOCAL_MACHINE) + ": " +
                machineRoot.GetErrorText(machineRoot.GetStatus()).ToStdString());
  // "Path" is both the program and the data directory: the installation keeps them in one folder.
  if (!SetString(machine, "Path", dosProgram, error) || !SetString(machine, "ShortPath", dosWork, error) ||
      !SetString(machine, "InsurerEdition", InsurerEditionName(InsurerEditionFromName(edition.c_str())), error) ||
      // The chart program comes with this installation: the chart setup can switch chart
      // printing on.
      !SetString(machine, "FINOVARChartInstalled", "TRUE", error))
    return Fail(error);
  machine.Close();
  if (!userRoot.CreateKey(kProductKeyPath, nullptr, REG_OPTION_NON_VOLATILE, access, user, &disposition))
    return Fail("cannot create the user key in " + GetHivePath(HKEY_CURRENT_USER) + ": " +
                userRoot.GetErrorText(userRoot.GetStatus()).ToStdString());
  user.Close();

  // The bridge data editor lies in the same folder: its own machine key names it, and its
  // user key holds its recent-file list.
  CRegKey editor, editorUser;
  if (!machineRoot.CreateKey(kSpanwrightMachineKey, nullptr, REG_OPTION_NON_VOLATILE, access, editor, &disposition))
    return Fail("cannot create the editor's machine key in " + GetHivePath(HKEY_LOCAL_MACHINE) + ": " +
                machineRoot.GetErrorText(machineRoot.GetStatus()).ToStdString());
  if (!SetString(editor, "Path", dosProgram, error)) return Fail(error);
  editor.Close();
  if (!userRoot.CreateKey(kSpanwrightRecentFilesKey, nullptr, REG_OPTION_NON_VOLATILE, access, editorUser,
                          &disposition))
    return Fail("cannot create the editor's user key in " + GetHivePath(HKEY_CURRENT_USER) + ": " +
                userRoot.GetErrorText(userRoot.GetStatus()).ToStdString());
  editorUser.Close();

  // The desktop's part: the program is usable without it, so a failure there is said and
  // the setup still stands.
  if (desktop) {
    const fs::path data = DesktopIntegration::UserDataFolder();
    const fs::path icon = fs::exists(program / "finovar.svg") ? program / "finovar.svg" : fs::path();
    std::string notes;
    if (!DesktopIntegration::Install(data, program / "finovar", icon, error, notes))
      std::fprintf(stderr, "finovar-setup: the desktop's entry and file types were not installed: %s\n", error.c_str());
    else
      std::printf("Desktop entry and concept file types installed in %s\n", data.c_str());
    if (!notes.empty()) std::fprintf(stderr, "finovar-setup: %s", notes.c_str());
  }

  std::printf("FINOVAR set up in %s (Path %s, ShortPath %s, edition %s)\n", program.c_str(),
              dosProgram.c_str(), dosWork.c_str(), InsurerEditionName(InsurerEditionFromName(edition.c_str())));
  return 0;
}
