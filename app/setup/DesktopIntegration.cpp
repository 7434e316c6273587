/*
 * Generates a desktop entry and a MIME package and installs them in a user's data folder.
 * ConceptTypes feeds both texts, so the types the entry claims are the ones the package defines.
 * Install writes both files before it runs the cache tools, because the tools read them. File
 * errors travel as exceptions from WriteWhole to Install, which turns them into its error string;
 * tool trouble only adds lines to notes.
 */
#include "app/setup/DesktopIntegration.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "app/core/ConceptTable.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/ChildProcess.h"

namespace fs = std::filesystem;

namespace DesktopIntegration {

std::vector<ConceptType> ConceptTypes() {
  std::vector<ConceptType> types;
  std::set<std::string> seen;
  for (int i = 0; i < kConceptCount; ++i) {
    // The set insert stands last, so just usable extensions are recorded. Of rows sharing an
    // extension the first gives the code, and no MIME type is defined twice.
    const std::string ext = g_ConceptExtensions[i] != nullptr ? g_ConceptExtensions[i] : "";
    // The empty rows of the concept table carry ".xxx": no concept's file.
    if (ext.size() < 2 || ext == ".xxx" || !seen.insert(ext).second) continue;
    types.push_back({"application/x-finovar-" + ext.substr(1), "*" + ext, g_ConceptCodes[i] != nullptr ? g_ConceptCodes[i] : ""});
  }
  return types;
}

// For /opt/a$b the first pass gives "/opt/a\$b" with its quotes, and the second gives "/opt/a\\$b"
// before the field code is added. A backslash in the path ends up as four.
std::string ExecValue(const fs::path& program) {
  std::string quoted = "\"";
  for (char c : program.string()) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  // The value is a string of the entry first: its backslashes are escaped once more, and
  // a percent sign that is no field code is doubled.
  std::string value;
  for (char c : quoted) {
    if (c == '\\') value += "\\\\";
    else if (c == '%') value += "%%";
    else value += c;
  }
  // Appended after the escaping, so its percent sign stays single, and outside the quotes, where
  // field codes are expanded.
  return value + " %f";
}

namespace {
// A string value of an entry: one line, with the escapes the specification names.
std::string EntryString(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

// Works character by character, so the ampersands it puts in are not escaped again.
std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

// Reports failure by throwing: std::runtime_error when the folder or file cannot be opened, while
// anything Write or Commit raises passes through to Install.
void WriteWhole(const fs::path& path, const std::string& text) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) throw std::runtime_error("cannot create the folder " + path.parent_path().string() + ": " + ec.message());
  CAtomicFile file;
  CFileException failure(CFileException::none, 0, path.c_str());
  if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite, &failure))
    throw std::runtime_error("cannot write " + path.string() + ": " + failure.Describe());
  file.Write(text.data(), static_cast<UINT>(text.size()));
  // Until this call the old file stays in place, so a failed Write leaves no half-written text
  // there.
  file.Commit();
}

// Runs a cache tool of the desktop when it is installed; what went wrong goes to notes.
void RunTool(const char* tool, const fs::path& folder, std::string& notes) {
  const std::string path = std::string("/usr/bin/") + tool;
  // A tool that is not installed is no trouble and leaves no note.
  if (access(path.c_str(), X_OK) != 0) return;
  CChildProcess process;
  if (!process.Start(path, {folder.string()}, "")) {
    notes += std::string(tool) + " could not be started: " + process.Error() + "\n";
    return;
  }
  const int code = process.Wait();
  if (code != 0) notes += std::string(tool) + " ended with " + std::to_string(code) + "\n";
}
}  // namespace

std::string DesktopEntryText(const fs::path& program, const fs::path& icon) {
  std::string mimeTypes;
  // Each type ends with a semicolon, the last one too, as lists in desktop entries do.
  for (const ConceptType& t : ConceptTypes()) mimeTypes += t.mimeType + ";";
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Version=1.5\n"
      "Name=FINOVAR\n"
      "GenericName=Insurance Concept Illustrations\n"
      "GenericName[fr]=Illustrations de concepts d'assurance\n"
      "Comment=Illustrate insurance and savings concepts for a client's case\n"
      "Comment[fr]=Illustrer des concepts d'assurance et d'épargne pour le dossier d'un client\n"
      "Exec=" + ExecValue(program) + "\n";
  // An empty path leaves the key out instead of writing an empty one.
  if (!icon.empty()) text += "Icon=" + EntryString(icon.string()) + "\n";
  text +=
      "Terminal=false\n"
      "StartupNotify=true\n"
      "Categories=Office;Finance;\n"
      "MimeType=" + mimeTypes + "\n";
  return text;
}

std::string MimePackageText() {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
  for (const ConceptType& t : ConceptTypes()) {
    text += "  <mime-type type=\"" + XmlEscaped(t.mimeType) + "\">\n";
    text += "    <comment>FINOVAR concept illustration (" + XmlEscaped(t.code) + ")</comment>\n";
    text += "    <comment xml:lang=\"fr\">Illustration de concept FINOVAR (" + XmlEscaped(t.code) + ")</comment>\n";
    text += "    <generic-icon name=\"x-office-document\"/>\n";
    text += "    <glob pattern=\"" + XmlEscaped(t.glob) + "\"/>\n";
    text += "  </mime-type>\n";
  }
  text += "</mime-info>\n";
  return text;
}

fs::path UserDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored, as the base directory specification asks.
  if (xdg != nullptr && *xdg == '/') return fs::path(xdg);
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr && *home != '\0' ? home : "/") / ".local" / "share";
}

bool Install(const fs::path& dataFolder, const fs::path& program, const fs::path& icon, std::string& error,
             std::string& notes) {
  try {
    // The entry is written second: if it fails, the new package stays and no tool runs.
    WriteWhole(dataFolder / "mime" / "packages" / "finovar.xml", MimePackageText());
    WriteWhole(dataFolder / "applications" / "finovar.desktop", DesktopEntryText(program, icon));
  } catch (const CException& e) {
    error = e.Describe();
    return false;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  // This tool takes the mime folder, not the packages folder below it. Neither tool's result
  // changes the return value.
  RunTool("update-mime-database", dataFolder / "mime", notes);
  RunTool("update-desktop-database", dataFolder / "applications", notes);
  return true;
}

}  // namespace DesktopIntegration
