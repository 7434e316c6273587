#include <gtest/gtest.h>

#include <vector>

#include "app/core/CFINOVARCommandLineInfo.h"

namespace {

TEST(CommandLine, SwitchesAndTheDocument) {
  struct Case {
    std::vector<const char*> args;
    int language;
    BOOL hidden;
    const char* file;
    int shell;
  };
  const Case cases[] = {
      {{}, -1, FALSE, "", CCommandLineInfo::FileNew},
      {{"-English"}, 0, FALSE, "", CCommandLineInfo::FileNew},
      {{"/french"}, 1, FALSE, "", CCommandLineInfo::FileNew},
      {{"-FRENCHCANADA"}, 1, FALSE, "", CCommandLineInfo::FileNew},  // first six compared
      {{"-Engl"}, -1, FALSE, "", CCommandLineInfo::FileNew},         // too short for English
      {{"-French", "-English"}, 0, FALSE, "", CCommandLineInfo::FileNew},  // the last one wins
      // The hidden-mode keyword in any case, also with characters after it.
      {{"-quarvo"}, -1, TRUE, "", CCommandLineInfo::FileNew},
      {{"/QuArVo"}, -1, TRUE, "", CCommandLineInfo::FileNew},
      {{"-QUARVOX99"}, -1, TRUE, "", CCommandLineInfo::FileNew},
      {{"-quarv"}, -1, FALSE, "", CCommandLineInfo::FileNew},
      // Without a switch prefix a word is the document to open.
      {{"French"}, -1, FALSE, "French", CCommandLineInfo::FileOpen},
      {{"-French", "C:\\CASES\\SMITH.RER", "-quarvo"}, 1, TRUE, "C:\\CASES\\SMITH.RER",
       CCommandLineInfo::FileOpen},
      {{"first.rer", "second.rer"}, -1, FALSE, "first.rer", CCommandLineInfo::FileOpen},
      {{"-unknown"}, -1, FALSE, "", CCommandLineInfo::FileNew},
      // An absolute host path is a document, not a switch, though it starts with "/".
      {{"/home/agent/cases/SMITH.RER"}, -1, FALSE, "/home/agent/cases/SMITH.RER", CCommandLineInfo::FileOpen},
      {{"/French", "/tmp"}, 1, FALSE, "/tmp", CCommandLineInfo::FileOpen},  // /tmp exists
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"finovar"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    CFINOVARCommandLineInfo info;
    info.ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    SCOPED_TRACE(argv.size() > 1 ? argv[1] : "(none)");
    EXPECT_EQ(info.m_nLanguage, c.language);
    EXPECT_EQ(info.m_bHiddenMode, c.hidden);
    EXPECT_STREQ(info.m_strFileName, c.file);
    EXPECT_EQ(info.m_nShellCommand, c.shell);
    EXPECT_EQ(info.m_nBridgeFormat, 1);
  }
}

}  // namespace
