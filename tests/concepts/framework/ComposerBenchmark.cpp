// The composer on a 20-page report of ledger-like lines: the counting pass alone, the
// drawing pass alone (page files written), and the whole composition. Per-page times are
// reported as counters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "concepts/framework/CIllustrationWriter.h"
#include "platform/DosPath.h"
#include "tests/concepts/framework/SampleReportView.h"

namespace {

// Measures a fixed report as it is counted, drawn, or both. A Composition maps a directory as
// drive B:, opens the document in its constructor and closes it in its destructor; Count and Draw
// both run the same Report on its writer. The benchmarks differ in what stands inside the timed
// loop, from a single pass up to the life of a whole Composition.
constexpr int kPages = 20;

struct Host : IIllustrationHost {
  std::string GetWorkDirectory() const override { return "B:\\"; }
  std::string GetDataDirectory() const override { return "B:\\"; }
  CIllustrationSettings GetSettings() const override { return {}; }
  std::string GetText(const char*, int) const override { return "Page %d of %d"; }
  std::unique_ptr<IIllustrationStatusWindow> CreateStatusWindow() override { return nullptr; }
};

struct View : SampleReportView {
  View() { titleFont = 1; }
};

// Ledger lines until the report has filled kPages pages.
void Report(CIllustrationWriter& w) {
  w.SetPageLayout(1);
  w.SetFooterLines(2);
  w.NewPage(CIllustrationWriter::NP_NOFOOTER | CIllustrationWriter::NP_SAMEMETAFILE);
  w.SelectFont(5);
  // The report's length is set by pages, not by years, so a change in line height or layout
  // changes the number of lines but not the page total.
  for (int year = 1; w.GetPageNumber() <= kPages; ++year) {
    if (year % 5 == 0) w.ShadeLines(0, 0, 0, 1);
    w.PrintRight(0.4, "%d", year);
    w.PrintRight(0.8, "%d", 40 + year);
    // Year 1, first column, prints 1318.01; the right edges run from 1.9 to 1.9 + 5 * 0.95 = 6.65.
    for (int c = 0; c < 6; ++c) w.PrintRight(1.9 + c * 0.95, "%d.%02d", year * 1318 + c * 77, (year + c) % 100);
    w.DrawVerticalLine(1.0, 1, 0);
    w.DrawVerticalLine(3.85, 1, 0);
    if (w.GetPageNumber() < kPages) {
      w.NewLine();
      continue;
    }
    // The last page ends when it is full, without opening one more.
    w.SuppressPageBreak();
    // The page number stays at 20 across this line, so the loop ends by the LineFits check below
    // and not by its own condition.
    w.NewLine();
    w.AllowPageBreak();
    if (!w.LineFits()) break;
  }
}

class Composition {
 public:
  Composition() {
    // FINOVAR_BENCH_PAGES keeps the page files there (the outside check reads them).
    const char* keep = std::getenv("FINOVAR_BENCH_PAGES");
    // An empty variable is treated like a missing one, because path("") would name no directory.
    m_keep = keep != nullptr && *keep != '\0';
    // The process id keeps two runs at the same time out of each other's files.
    m_dir = m_keep ? std::filesystem::path(keep)
                   : std::filesystem::temp_directory_path() / ("finovar_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(m_dir);
    SetDriveMapping('B', m_dir.string());
    m_writer = std::make_unique<CIllustrationWriter>();
    m_view.w = m_writer.get();
    m_current.emplace(m_writer.get());
    m_writer->AttachView(&m_view);
    m_writer->ResetCounters();
    m_writer->BeginDocument();
  }
  ~Composition() {
    // The document is ended while the writer is still installed; then the installation goes, then
    // the writer, and the directory last.
    m_writer->EndDocument();
    m_current.reset();
    m_writer.reset();
    if (!m_keep) std::filesystem::remove_all(m_dir);
  }
  int Count() {
    m_writer->BeginCountingPass();
    Report(*m_writer);
    return m_writer->EndCountingPass();
  }
  int Draw() {
    // Starts the numbering again, so that repeated calls in the timed loop draw the same pages.
    m_writer->ResetCounters();
    Report(*m_writer);
    // The closing break takes the page number one past the last page, hence the 1 taken off: 21
    // gives 20.
    m_writer->NewPage(CIllustrationWriter::NP_NOHEADER);
    return m_writer->GetPageNumber() - 1;
  }

 private:
  Host m_host;
  View m_view;
  std::filesystem::path m_dir;
  bool m_keep = false;
  ScopedDriveMappings m_drives;
  ScopedIllustrationHost m_installedHost{&m_host};
  std::unique_ptr<CIllustrationWriter> m_writer;
  std::optional<ScopedIllustrationWriter> m_current;
};

void PerPage(benchmark::State& state, int pages) {
  state.counters["pages"] = pages;
  // The rate is pages per second and the inversion turns it into seconds per page: 10 iterations
  // of 20 pages in 0.1 s give 200 / 0.1 = 2000, shown as 0.0005.
  state.counters["per_page"] = benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CountingPass(benchmark::State& state) {
  Composition c;
  int pages = 0;
  for (auto _ : state) benchmark::DoNotOptimize(pages = c.Count());
  PerPage(state, pages);
}

void BM_DrawingPass(benchmark::State& state) {
  Composition c;
  // Runs once outside the timing, so that drawing follows a counting pass as it does in a real
  // composition.
  int pages = c.Count();
  for (auto _ : state) benchmark::DoNotOptimize(c.Draw());
  PerPage(state, pages);
}

void BM_WholeComposition(benchmark::State& state) {
  int pages = 0;
  for (auto _ : state) {
    // Built and destroyed inside the loop, so the time includes opening and ending the document
    // and handling the directory.
    Composition c;
    pages = c.Count();
    benchmark::DoNotOptimize(c.Draw());
  }
  PerPage(state, pages);
}

}  // namespace

BENCHMARK(BM_CountingPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawingPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeComposition)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
