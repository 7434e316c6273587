// The outside check of the metafiles we write: Debian's libwmf converter (wmf2svg) must turn
// each into SVG without an error.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

// Converts one metafile; the SVG's size in bytes, 0 when the conversion failed.
inline std::uintmax_t ExpectOutsideReaderConverts(const std::filesystem::path& wmf) {
  std::string svg = wmf.string() + ".svg";
  std::string command = "wmf2svg -o '" + svg + "' '" + wmf.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  if (pipe == nullptr) return 0;
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  int status = pclose(pipe);
  EXPECT_EQ(status, 0) << wmf.filename() << ": " << output;
  EXPECT_EQ(output.find("rror"), std::string::npos) << wmf.filename() << ": " << output;
  std::error_code ec;
  std::uintmax_t size = status == 0 ? std::filesystem::file_size(svg, ec) : 0;
  std::filesystem::remove(svg, ec);
  return size;
}

// Every page file (PAGE_n.WMF) in a folder.
inline void ExpectOutsideReaderAccepts(const std::filesystem::path& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".WMF" && name.rfind("PAGE_", 0) == 0) ExpectOutsideReaderConverts(entry.path());
  }
}
