// Shared by the composer's tests: a host with plain settings and recorded status texts, a
// work directory on drive W:, a view whose slots print a header and a footer, a player
// that logs what a page file draws, and the outside check of every page file written.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "concepts/framework/CIllustrationWriter.h"
#include "platform/gdi/CWmfPicture.h"
#include "platform/gdi/CWmfPlayer.h"
#include "platform/DosPath.h"
#include "tests/support/OutsideWmfReader.h"

namespace composer_test {

// Composes small reports into a directory of the test's own and reads them back as plain data that
// a test can compare. Compose runs one report twice through a single writer, first to count and
// then to draw, while the host and the view record what the writer asks of them. PlayPage plays a
// page file into a LoggingDC, which turns drawing calls into a PageLog. Pages have to be played
// before RemovePages or TearDown deletes them, and both let the outside reader check the directory
// first.
class TestHost : public IIllustrationHost {
 public:
  CIllustrationSettings settings;
  std::string workDirectory = "W:\\";
  std::string dataDirectory = "W:\\";
  std::map<int, std::string> texts = {
      {111, "Counting"}, {112, "Printing"}, {113, "Counting page %d"}, {114, "Page %d of %d"}};
  std::vector<std::string> statuses;
  // Raised by a status window's constructor and lowered by its destructor, so 0 after a run means
  // that no window was left open.
  int windowsOpen = 0;

  std::string GetWorkDirectory() const override { return workDirectory; }
  std::string GetDataDirectory() const override { return dataDirectory; }
  CIllustrationSettings GetSettings() const override { return settings; }
  std::string GetText(const char* section, int index) const override {
    auto it = texts.find(index);
    // Another section or an unlisted index gives an empty text.
    return std::string(section) == "IDST_WINDOWS_VERSION_TEXT" && it != texts.end() ? it->second : "";
  }
  std::unique_ptr<IIllustrationStatusWindow> CreateStatusWindow() override {
    struct Window : IIllustrationStatusWindow {
      TestHost* host;
      explicit Window(TestHost* h) : host(h) { ++host->windowsOpen; }
      ~Window() override { --host->windowsOpen; }
      void SetStatus(const std::string& title, const std::string& text) override {
        // Title and text share one string; Compose cuts it at the first bar, so "A|B" gives the
        // title "A".
        host->statuses.push_back(title + "|" + text);
      }
    };
    return std::make_unique<Window>(this);
  }
};

// Header: "Page n of m" on a line of its own; footer: one line of small print.
class TestView : public IIllustrationView {
 public:
  CIllustrationWriter* writer = nullptr;
  // While this is false the slots still log their calls but print nothing.
  bool print = false;
  std::vector<std::string> calls;
  void PrintPageHeader(int table) override {
    // Logged before anything is printed, so the entry shows the font and position the writer left
    // for the header, not those the header sets itself.
    calls.push_back("header " + std::to_string(table) + " font " + std::to_string(writer->GetCurrentFont()) + " y " +
                    std::to_string(writer->GetCurrentY()));
    if (!print) return;
    writer->SelectFont(7);
    writer->PrintLeft(0, "Page %d of %d", writer->GetPageNumber(), writer->GetPageCount());
    // Ends the header's line, so the body starts below it.
    writer->NewLine();
  }
  void PrintPageFooter(int table) override {
    calls.push_back("footer " + std::to_string(table) + " font " + std::to_string(writer->GetCurrentFont()) +
                    (writer->IsInFooter() ? " in footer" : ""));
    if (!print) return;
    writer->SelectFont(7);
    writer->PrintCentred("Illustration only: not a contract");
    writer->NewLine();
  }
};

// What one page draws, as logged by playing its file.
struct PageLog {
  struct Text {
    int x, y;
    UINT align;
    std::string text;
    COLORREF color = 0;
    // The colour is left out of the comparison; a test that cares about it has to check it
    // separately.
    bool operator==(const Text& o) const { return x == o.x && y == o.y && align == o.align && text == o.text; }
  };
  struct Line {
    int x1, y1, x2, y2, width;
    // Here all five numbers count, the width included.
    friend bool operator==(const Line&, const Line&) = default;
  };
  std::vector<Text> texts;
  std::vector<Line> lines;
  std::vector<CRect> fills;
  std::vector<COLORREF> fillColors;
  std::vector<CRect> rectangles;
  std::vector<bool> rectangleHollow;
};

// GoogleTest finds PrintTo through the namespace of its argument, so both overloads must stay in
// this namespace; without them a failed comparison would show raw bytes.
inline void PrintTo(const PageLog::Text& t, std::ostream* os) {
  *os << "{" << t.x << "," << t.y << "," << t.align << ",\"" << t.text << "\"}";
}
inline void PrintTo(const PageLog::Line& l, std::ostream* os) {
  *os << "{" << l.x1 << "," << l.y1 << "," << l.x2 << "," << l.y2 << " w" << l.width << "}";
}

class LoggingDC : public CDC {
 public:
  explicit LoggingDC(PageLog& log) : m_log(log) {}
  BOOL TextOut(int x, int y, const char* text, int count) override {
    // The text is taken by its count, not up to a terminating zero, and the alignment keeps just
    // its horizontal part, so a vertical setting does not disturb a comparison.
    m_log.texts.push_back({x, y, GetTextAlign() & TA_HORZMASK, std::string(text, static_cast<std::size_t>(count)), GetTextColor()});
    return TRUE;
  }
  BOOL LineTo(int x, int y) override {
    // The start of the line is the current position, which must be read before the base class
    // moves it.
    CPoint from = GetCurrentPosition();
    m_log.lines.push_back({from.x, from.y, x, y, GetCurrentPen()->GetLogPen().lopnWidth.x});
    // Passed on so that the position moves to the end point and a following LineTo starts there.
    return CDC::LineTo(x, y);
  }
  BOOL PatBlt(int x, int y, int w, int h, DWORD) override {
    // Width and height become corners: x 10 with w 5 is logged with a right edge of 15.
    m_log.fills.push_back({x, y, x + w, y + h});
    m_log.fillColors.push_back(GetCurrentBrush()->GetLogBrush().lbColor);
    return TRUE;
  }
  BOOL Rectangle(int x1, int y1, int x2, int y2) override {
    // The page's invisible frame draws nothing.
    if (GetCurrentPen()->GetLogPen().lopnStyle == PS_NULL && GetCurrentBrush()->GetLogBrush().lbStyle == BS_HOLLOW)
      return TRUE;
    // Both conditions above are needed to skip a frame: a hollow rectangle with a visible pen is
    // logged here and marked as hollow below.
    m_log.rectangles.push_back({x1, y1, x2, y2});
    m_log.rectangleHollow.push_back(GetCurrentBrush()->GetLogBrush().lbStyle == BS_HOLLOW);
    return TRUE;
  }

 private:
  PageLog& m_log;
};

// A device of a given pixel size that logs what a picture sets and draws.
class DeviceLog : public CDC {
 public:
  DeviceLog(int width, int height) : m_width(width), m_height(height) {}
  int GetDeviceCaps(int index) const override {
    // The two pixel sizes are the test's; other capabilities come from the base class.
    return index == HORZRES ? m_width : index == VERTRES ? m_height : CDC::GetDeviceCaps(index);
  }
  // Each of these four setters keeps its last value for the test and still calls the base class,
  // so the device's mapping stays in step with the log.
  CSize SetViewportExt(int cx, int cy) override { viewportExt = {cx, cy}; return CDC::SetViewportExt(cx, cy); }
  CPoint SetViewportOrg(int x, int y) override { viewportOrg = {x, y}; return CDC::SetViewportOrg(x, y); }
  CSize SetWindowExt(int cx, int cy) override { windowExt = {cx, cy}; return CDC::SetWindowExt(cx, cy); }
  CPoint SetWindowOrg(int x, int y) override { windowOrg = {x, y}; return CDC::SetWindowOrg(x, y); }
  BOOL Polygon(const CPoint*, int) override { ++polygons; return TRUE; }
  CSize viewportExt, windowExt;
  CPoint viewportOrg, windowOrg;
  int polygons = 0;

 private:
  int m_width, m_height;
};

struct ComposedReport {
  int counted = 0;
  int drawn = 0;
  std::string lastStatusTitle;
};

class ComposerFixture : public ::testing::Test {
 protected:
  TestHost host;
  TestView view;
  std::filesystem::path dir;
  ScopedDriveMappings drives;
  // Declared after host, so it is taken down before the host it points to.
  ScopedIllustrationHost installedHost{&host};

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("finovar_composer_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    // Removes what an earlier run with the same test name and process id may have left, so that
    // old pages are not taken for new ones.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SetDriveMapping('W', dir.string());
  }
  void TearDown() override {
    // The check has to come before the deletion, as it reads the files themselves.
    ExpectOutsideReaderAccepts(dir);
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path PagePath(int n) const { return dir / ("PAGE_" + std::to_string(n) + ".WMF"); }

  void RemovePages() {
    ExpectOutsideReaderAccepts(dir);
    // Goes through consecutive numbers from 1 and ends at the first one without a file.
    for (int n = 1; std::filesystem::exists(PagePath(n)); ++n) std::filesystem::remove(PagePath(n));
  }

  PageLog PlayPage(int n) const {
    PageLog log;
    CWmfPicture picture;
    // GoogleTest's ASSERT macros need a void function, so a method that returns the log uses
    // EXPECT.
    EXPECT_TRUE(picture.LoadFile(PagePath(n).c_str())) << picture.GetError();
    LoggingDC dc(log);
    CWmfPlayer::Play(picture, dc, CWmfPlayer::Mode::Page);
    return log;
  }

  // The whole composition as printing runs it: counting pass, drawing pass, final break.
  ComposedReport Compose(int lines) {
    ComposedReport result;
    auto writer = std::make_unique<CIllustrationWriter>();
    // Declared after the writer, so the installation ends before the writer is freed, also on an
    // early return.
    ScopedIllustrationWriter current(writer.get());
    view.writer = writer.get();
    view.print = true;
    writer->AttachView(&view);
    auto report = [&] {
      // Layout and footer are set inside the lambda because both passes need the same start; with
      // different settings they could break pages at different lines.
      writer->SetPageLayout(1);
      writer->SetFooterLines(2);
      writer->NewPage(CIllustrationWriter::NP_NOFOOTER | CIllustrationWriter::NP_SAMEMETAFILE);
      for (int i = 0; i < lines; ++i) {
        writer->PrintLeft(0.0, "Year %d", i + 1);
        // With three lines the amounts are 1000.00, 2000.00 and 3000.00, so a row can be told by
        // its text.
        writer->PrintRight(6.5, "%d.00", (i + 1) * 1000);
        writer->NewLine();
      }
    };
    writer->ResetCounters();
    writer->BeginDocument();
    writer->BeginCountingPass();
    report();
    result.counted = writer->EndCountingPass();
    // The counting pass has moved the page number on; the reset lets the drawing pass number its
    // pages from the start again.
    writer->ResetCounters();
    report();
    writer->NewPage(CIllustrationWriter::NP_NOHEADER);
    // The break above steps one past the last page, so a report of 3 pages stands at 4 here.
    result.drawn = writer->GetPageNumber() - 1;
    writer->Flush();
    writer->EndDocument();
    view.print = false;
    // With no status recorded the title stays empty, as back() needs at least one entry.
    if (!host.statuses.empty()) result.lastStatusTitle = host.statuses.back().substr(0, host.statuses.back().find('|'));
    return result;
  }
};

}  // namespace composer_test
