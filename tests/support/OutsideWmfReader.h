// The outside check of the metafiles we write: Debian's libwmf converter (wmf2svg) must turn
// each into SVG without an error.
#pragma once
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

// What a machine lacks for the outside reader to run, named by the Debian package that brings
// it; empty when the reader and its fonts are there. libwmf only recommends its fonts, so a
// minimal system has the converter but cannot draw a single text with it.
inline std::string OutsideReaderMissing(const std::string& output, int status) {
  if (output.find("not found") != std::string::npos || WEXITSTATUS(status) == 127)
    return "the outside reader wmf2svg is not installed: install Debian's libwmf-bin";
  if (output.find("failed to load *any* font") != std::string::npos)
    return "the outside reader wmf2svg finds none of its fonts: install Debian's fonts-urw-base35";
  return {};
}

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
  std::string missing = OutsideReaderMissing(output, status);
  if (!missing.empty()) {
    ADD_FAILURE() << wmf.filename() << ": " << missing;
    return 0;
  }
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
