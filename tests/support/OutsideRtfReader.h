// The outside check of the RTF we write: Debian's unrtf must read it without an error. Its
// HTML is what the tests look into (it keeps the bold, the italics and the accented letters
// as entities, where its plain-text output loses them).
#pragma once
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/TempDir.h"

// What a machine lacks for the outside reader to run; empty when it is there.
inline std::string OutsideRtfReaderMissing(const std::string& output, int status) {
  if (WEXITSTATUS(status) == 127 || output.find("unrtf: not found") != std::string::npos)
    return "the outside reader unrtf is not installed: install Debian's unrtf";
  return {};
}

// The body of unrtf's HTML for the RTF bytes; empty (and the test failed) when it could not
// read them.
inline std::string ExpectOutsideRtfReaderReads(const std::string& rtf, const std::string& name = "remarks.rtf") {
  TempDir dir;
  dir.Write(name, rtf);
  // Run in the scratch folder: pictures would otherwise be written where the tests run.
  std::string command = "cd '" + dir.Path() + "' && unrtf --nopict --html '" + name + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  if (pipe == nullptr) return {};
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  int status = pclose(pipe);
  std::string missing = OutsideRtfReaderMissing(output, status);
  if (!missing.empty()) {
    ADD_FAILURE() << name << ": " << missing;
    return {};
  }
  EXPECT_EQ(status, 0) << name << ": " << output;
  EXPECT_EQ(output.find("rror"), std::string::npos) << name << ": " << output;
  if (status != 0) return {};
  // unrtf leaves the head's end and the body tag out when the text begins with an empty
  // paragraph; then the whole page stands for the body.
  std::size_t body = output.find("<body>");
  return body == std::string::npos ? output : output.substr(body + 6);
}
