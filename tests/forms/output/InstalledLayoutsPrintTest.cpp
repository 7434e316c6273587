// Every report layout of the installed store, with its installed captions, prints its
// tables' heading blocks on the composer; the pages pass the outside reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "forms/stores/AppDirectories.h"
#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CReportLayout.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "platform/MessageBox.h"
#include "tests/concepts/framework/ComposerTestSupport.h"

class InstalledLayoutsPrintTest : public composer_test::ComposerFixture {};

TEST_F(InstalledLayoutsPrintTest, EveryReportTableHeadingPrints) {
  const char* build = std::getenv("FINOVAR_BUILD_DIR");
  // Fatal, because a std::string is made from this pointer next.
  ASSERT_NE(build, nullptr);
  SetDriveMapping('I', std::string(build) + "/data");
  ScopedAppDirectories directories;
  g_dataDir = CFileSpec();
  g_dataDir.SetDirectory("I:\\");
  MessageBoxRecorder boxes;
  CStringTableFile texts("FINOVAR.WCT");
  CLayoutFile layouts("FINOVAR.WCR");
  ASSERT_TRUE(texts.IsOpen()) << texts.GetErrorText().GetString();
  ASSERT_TRUE(layouts.IsOpen()) << layouts.GetErrorText().GetString();
  // Makes both stores the installed ones, so that a UI_OUTPUTDEF built from a name alone finds its
  // layout and captions.
  ScopedInstalledStores stores(&texts, &layouts);

  CIllustrationWriter w;
  ScopedIllustrationWriter current(&w);
  w.BeginDocument();
  w.NewPage(CIllustrationWriter::NP_NOFOOTER | CIllustrationWriter::NP_SAMEMETAFILE);
  int tables = 0;
  for (int i = 0; i < layouts.GetEntryCount(); ++i) {
    const char* name = layouts.GetIndexName(i);
    // The store is walked by index, and only entries whose names start with IDI_ are taken as
    // report layouts.
    if (std::strncmp(name, "IDI_", 4) != 0) continue;
    UI_OUTPUTDEF def(name);
    ASSERT_NE(def.GetLayout(), nullptr) << name;
    EXPECT_NE(def.GetCaptions(), nullptr) << name << ": no caption section ST_" << name;
    // The table counter is advanced along with t and runs on across all layouts.
    for (int t = 0; t < def.GetLayout()->GetTableCount(); ++t, ++tables) {
      def.GetLayout()->GetTable(t)->Print(TRUE);
      // A new page after each table, so that every heading block starts at the top of a page,
      // however many tables a layout has.
      w.NewPage(0);
    }
  }
  w.NewPage(CIllustrationWriter::NP_NOHEADER);
  w.EndDocument();
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  // The count is only recorded with the test result; no number of tables is required.
  RecordProperty("tables", tables);
}
