// Compiles the documentation paragraphs (UTF-8 YAML under data/freeform/) into the
// documentation file FREEFORM.CTW. Each source holds
//   paragraphs:
//     FF_KEY:
//       english: |
//         lines, with the markup of CDocTextBuilder (@heading, @indent 0.5, ...)
//       french: |
//         ...
// Every problem is reported as "file:line: problem"; the output is then left as it was.
//   finovar_freeform_compiler OUTPUT SOURCE.yaml...
#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/output/CDocTextBuilder.h"
#include "platform/CException.h"
#include "platform/CFile.h"

namespace {

int LineOf(const YAML::Node& node) { return node.Mark().line >= 0 ? node.Mark().line + 1 : 0; }

// Returns false so that a caller can print a problem and record the failure in one expression.
bool Report(const std::string& file, int line, const std::string& problem) {
  std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, problem.c_str());
  return false;
}

// Goes on after a faulty paragraph, so one run lists the problems of the whole file; a load error
// or a missing mapping ends it early. Paragraphs added before a fault stay in the builder, which
// is harmless because main then never calls Build.
bool ReadSource(const std::string& file, CDocTextBuilder& builder) {
  YAML::Node root;
  try {
    root = YAML::LoadFile(file);
  } catch (const YAML::Exception& e) {
    return Report(file, e.mark.line + 1, e.msg);
  }
  YAML::Node paragraphs = root["paragraphs"];
  if (!paragraphs || !paragraphs.IsMap()) return Report(file, LineOf(root), "needs a mapping \"paragraphs\"");
  bool ok = true;
  for (const auto& entry : paragraphs) {
    std::string key = entry.first.Scalar();
    const YAML::Node& texts = entry.second;
    if (!texts.IsMap()) {
      ok = Report(file, LineOf(entry.first), key + ": needs \"english\" and \"french\"");
      continue;
    }
    std::string encoded[2];
    const char* languages[2] = {"english", "french"};
    // complete covers this paragraph, ok the whole file, and a fault clears both. The second
    // language is still checked, but the half-good paragraph is not added.
    bool complete = true;
    for (int l = 0; l < 2; ++l) {
      YAML::Node text = texts[languages[l]];
      if (!text || !text.IsScalar() || text.Scalar().empty()) {
        ok = complete = Report(file, LineOf(texts), key + ": missing " + languages[l] + " text");
        continue;
      }
      std::string error;
      if (!CDocTextBuilder::EncodeMarkup(text.Scalar(), &encoded[l], &error)) {
        ok = complete = Report(file, LineOf(text), key + " (" + languages[l] + "): " + error);
      }
    }
    std::string error;
    if (complete && !builder.Add(key, encoded[0], encoded[1], &error)) ok = Report(file, LineOf(entry.first), error);
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT SOURCE.yaml...\n", argv[0]);
    return 2;
  }
  CDocTextBuilder builder;
  bool ok = true;
  // ReadSource must stand to the left of &&: the other way round, the first bad source would keep
  // the later ones from being read and reported.
  for (int i = 2; i < argc; ++i) ok = ReadSource(argv[i], builder) && ok;
  if (!ok) return 1;
  std::vector<BYTE> bytes = builder.Build();
  try {
    // Opened after the sources have passed and the bytes are built, so a source problem ends the
    // run before the output is touched.
    CAtomicFile out;
    if (!out.Open(argv[1], CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
      std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
      return 1;
    }
    out.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    out.Commit();
  } catch (const CException& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.Describe().c_str());
    return 1;
  }
  return 0;
}
