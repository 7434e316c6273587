// The desktop's side of an installation: a desktop entry that starts the program on a file
// ("finovar.desktop") and one MIME type per concept extension (a shared-mime-info package,
// "finovar.xml"), so that a concept file opened from a file manager starts FINOVAR on it.
// Both go under the user's data folder ($XDG_DATA_HOME, else ~/.local/share), written whole
// or not at all; the desktop's caches are brought up to date when their tools are there.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace DesktopIntegration {

// One type per concept that has a file extension: "application/x-finovar-rer" for ".rer".
struct ConceptType {
  std::string mimeType;
  std::string glob;  // "*.rer"
  std::string code;  // "RP_ER"
};
std::vector<ConceptType> ConceptTypes();

// A value of a desktop entry's Exec key: the program's path quoted as the specification
// of desktop entries asks (a double-quoted argument with ", `, $ and \ escaped, then the
// backslashes of the whole value escaped again, and % doubled), then the file's field code.
std::string ExecValue(const std::filesystem::path& program);

std::string DesktopEntryText(const std::filesystem::path& program, const std::filesystem::path& icon);
std::string MimePackageText();

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::filesystem::path UserDataFolder();

// Writes applications/finovar.desktop and mime/packages/finovar.xml under dataFolder and
// runs update-mime-database and update-desktop-database there when they are installed.
// FALSE with error set when a file cannot be written (the old one then stays as it was);
// a cache tool that fails is only noted in notes.
bool Install(const std::filesystem::path& dataFolder, const std::filesystem::path& program,
             const std::filesystem::path& icon, std::string& error, std::string& notes);

}  // namespace DesktopIntegration
