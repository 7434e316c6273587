// Reading the readable sources of the installed data: UTF-8 YAML files whose texts become
// Windows-1252 bytes. Every problem is a SourceError naming the file, the line and what is
// wrong, so a data author can go straight to it.
#pragma once
#include <yaml-cpp/yaml.h>

#include <stdexcept>
#include <string>
#include <vector>

class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& problem)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + problem) {}
};

class DataSource {
 public:
  // Parses the file; a YAML syntax error becomes a SourceError with its line.
  explicit DataSource(std::string path);

  const std::string& Path() const { return m_path; }
  const YAML::Node& Root() const { return m_root; }

  [[noreturn]] void Fail(const YAML::Node& at, const std::string& problem) const;
  // A required member of a map; fails when it is missing.
  YAML::Node Need(const YAML::Node& map, const char* key) const;
  void NeedMap(const YAML::Node& node, const char* what) const;
  void NeedSequence(const YAML::Node& node, const char* what) const;
  // Fails on a member that is not one of the given keys (a misspelt key is an error).
  void OnlyKeys(const YAML::Node& map, const std::vector<std::string>& keys) const;

  // Text as Windows-1252 bytes, at most maxBytes long; fails on characters the code page
  // does not have.
  std::string Text(const YAML::Node& node, const char* what, std::size_t maxBytes = 255) const;
  long long Integer(const YAML::Node& node, const char* what, long long min, long long max) const;
  double Number(const YAML::Node& node, const char* what) const;
  bool Flag(const YAML::Node& node, const char* what) const;
  // A flags word: a number, or a list of names from the table (each with its bit value).
  unsigned Flags(const YAML::Node& node, const char* what,
                 const std::vector<std::pair<std::string, unsigned>>& names, unsigned max) const;

  int Line(const YAML::Node& node) const { return node.Mark().line + 1; }

 private:
  std::string m_path;
  YAML::Node m_root;
};

// Writes bytes to a file beside the target and renames it into place.
void WriteOutput(const std::string& path, const std::string& bytes);
