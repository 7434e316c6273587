// The sample documents of CI_SD and EP_II printed to PDF as the Print command prints them,
// in English and in French, on the installed layouts, texts and paragraphs: read back by
// poppler's pdftotext, and pages 2 and 3 kept as pictures under test-artifacts/capital.
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/ConceptRecords.h"
#include "concepts/capital/CI_SD_View.h"
#include "concepts/capital/EP_II_View.h"
#include "concepts/capital/RegisterCapitalConcepts.h"
#include "concepts/framework/ConceptViewHost.h"
#include "concepts/framework/ConceptViews.h"
#include "concepts/framework/IllustrationHost.h"
#include "concepts/framework/ui/IllustrationPdf.h"
#include "forms/output/CDocTextFile.h"
#include "forms/stores/CStringTable.h"
#include "platform/DosPath.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/concepts/framework/ComposerTestSupport.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Returns what the command wrote to standard output. A command that cannot be started gives an
// empty string and the exit status is dropped, so a failure shows up as expected text that is not
// found.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
  }
  return out;
}
// The exit status of command -v tells whether the shell can find the tool, and the redirections
// keep its answer out of the test log.
bool HaveTool(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// One flag answers both questions, so the output language and the interface language never differ
// in these tests.
class Languages : public ILanguageQuestions {
 public:
  bool IsFrenchOutput() const override { return french; }
  bool IsFrenchUI() const override { return french; }
  bool french = false;
};

const char* Name(int) { return "Capital"; }

// One sample document: its concept's registration strings, the file to open, the stem of the
// output names in code, and the phrases to find in the printed text.
struct Sample {
  int index;
  const char* view;
  const char* icon;
  const char* dialog;
  const char* file;
  const char* code;
  std::vector<std::string> english, french;  // what the pages must say
};

// Runs once for English and once for French. No frame or window is made: the test creates document
// and view itself and prints the view.
class CapitalPrintTest : public ::testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      // Static because QApplication refers to argc and argv for as long as it lives.
      static int argc = 1;
      static char name[] = "capital_sd_ep_print_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  void SetUp() override {
    languages.french = GetParam();
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    // Loads the texts again in the language of this run, once the installation that owns them
    // exists.
    installation->texts->ReloadLanguage(GetParam() ? CStringTableFile::kFrench : CStringTableFile::kEnglish,
                                        CStringTable::kFollowsOutputLanguage);
    docText = std::make_unique<CDocTextFile>("FREEFORM", CDocTextFile::kReportLanguage);
    // A plain global pointer into an object owned by the fixture. TearDown sets it to null while
    // docText is still alive, so it is not left dangling between tests.
    g_pDocTextFile = docText.get();
    RegisterCapitalConcepts();
    caseData = std::make_unique<CInternalBridgeInfo>();
    bridge.emplace(caseData.get());
    // The scope object is created first, so the W: mapping made next falls within its lifetime.
    // work is declared before drives and so outlives it.
    drives.emplace();
    SetDriveMapping('W', work.Path());
  }
  // Goes from user to used: the view refers to the document, and the document was made with the
  // case still in place.
  void TearDown() override {
    view.reset();
    doc.reset();
    g_pDocTextFile = nullptr;
    bridge.reset();
    for (int i : {0, 11}) {
      UnregisterConceptView(i);
      UnregisterConceptRecord(i);
    }
    installation.reset();
  }

  Languages languages;
  ScopedLanguageQuestions installedLanguages{&languages};
  MessageBoxRecorder boxes;
  IConceptViewHost viewHost;
  ScopedConceptViewHost installedViewHost{&viewHost};
  NcpiProgramDirectory ncpi;
  std::unique_ptr<BinderInstallation> installation;
  std::unique_ptr<CDocTextFile> docText;
  TempDir work;
  std::optional<ScopedDriveMappings> drives;
  composer_test::TestHost host;
  // Holds the address of host and so must follow it in the declaration order.
  ScopedIllustrationHost installedHost{&host};
  CONCEPT_ENTRY row{};
  std::unique_ptr<CConceptDocTemplate> tmpl;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CConceptDoc> doc;
  std::unique_ptr<CConceptView> view;
};

TEST_P(CapitalPrintTest, BothSamplesPrintTheirAssumptionsLedgersAndParagraphs) {
  // A missing tool fails the test instead of skipping it, so a machine without poppler cannot
  // report a pass.
  if (!HaveTool("pdftotext") || !HaveTool("pdftoppm")) GTEST_FAIL() << "pdftotext and pdftoppm (Debian's poppler-utils) are needed";
  // A phrase must stand on one line of the page, because the search sees the line breaks of the
  // extracted text. The English and French lists need not match in length, as just the one for the
  // running language is used.
  const Sample samples[] = {
      {11, "CI_SD_View", "IDI_CI_SD", "IDD_CI_SD", "D:\\Sample.csd", "ci-sd",
       {"CONCEPT ASSUMPTIONS", "Split basis:", "Growth of the fund value", "Party A", "About this shared-ownership",
        "Party B pays the part of each premium that the fund value grows by"},
       {"Partage selon:", "Croissance de la valeur du fonds", "partie A", "propriété partagée",
        "La partie B paie la part de chaque prime"}},
      {0, "EP_II_View", "IDI_EP_II", "IDD_EP_II", "D:\\Sample.eii", "ep-ii",
       {"CONCEPT ASSUMPTIONS", "Illustration interest rate:", "Annuity rate:", "Lump sum:", "Investment Mix:",
        "The Lump Sum Buys an Annuity", "About this estate preservation", "buys an annuity that pays"},
       {"Taux de la rente:", "Somme forfaitaire:", "La somme achète une rente", "préservation du patrimoine",
        "achète une rente qui paie"}},
  };
  const fs::path dir = fs::path(std::getenv("FINOVAR_BUILD_DIR")) / "test-artifacts" / "capital";
  fs::create_directories(dir);
  for (const Sample& s : samples) {
    // The last round's view and document go before row and tmpl are overwritten, because the
    // document points to the template and the template to the row.
    view.reset();
    doc.reset();
    row = CONCEPT_ENTRY{s.index, s.view, 0, s.icon, s.dialog, s.view};
    tmpl = std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame", s.view, s.index, &row, Name);
    doc = std::make_unique<CConceptDoc>();
    doc->SetDocTemplate(tmpl.get());
    ASSERT_TRUE(doc->OnOpenDocument(s.file)) << s.file;
    view = CreateConceptView(*doc, 0);
    view->OnInitialUpdate();
    // Gives for example ci-sd-fr, the stem of both the PDF and the page pictures.
    const std::string stem = std::string(s.code) + (GetParam() ? "-fr" : "-en");
    const fs::path pdf = dir / (stem + ".pdf");
    CString error;
    ASSERT_TRUE(PrintIllustrationToPdf(*view, pdf.string().c_str(), &error)) << error.GetString();
    // A box here means that opening or printing complained. front() is evaluated just when the
    // expectation fails, that is, when there is a box to read.
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
    // The -layout option keeps the page's arrangement of columns, and the final dash sends the
    // text to standard output for Shell to collect.
    const std::string all = Shell("pdftotext -layout '" + pdf.string() + "' -");
    // EXPECT goes on after a miss, so one run lists all the missing phrases with their document
    // and language.
    for (const std::string& expected : GetParam() ? s.french : s.english)
      EXPECT_NE(all.find(expected), std::string::npos) << stem << ": " << expected;
    // Equal first and last page numbers make one picture per call, and pdftoppm adds the page
    // number to the stem. The pictures are for looking at: the test does not check that they were
    // made.
    for (int p : {2, 3})
      Shell("pdftoppm -r 80 -png -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf.string() + "' '" +
            (dir / (stem + "-page")).string() + "'");
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CapitalPrintTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "French" : "English"; });

}  // namespace
