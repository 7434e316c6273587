// The Setup menu's dialogs, the About box and the File menu's recent files, run through
// the main frame's commands on a started program.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QPrintDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>

#include "app/core/CRegRecentFileList.h"
#include "app/ui/CommonDialogs.h"
#include "app/ui/SettingsDialogs.h"
#include "tests/app/ui/StartupFixture.h"

namespace {

// The dialogs are modal and a command returns only after its dialog closes. What a test does
// inside a dialog is therefore set on a timer before the command runs.
class SettingsDialogsTest : public StartupTest {
 protected:
  // Starting brings up the concept chooser, so the answer is set before Start; cancelling leaves
  // the main frame without a document.
  CMainFrame* StartWithoutDocument() {
    Install();
    OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
    EXPECT_TRUE(Start());
    return theApp.GetMainFrame();
  }
  // Writes the machine's key directly, past theApp. The tests call it between Install and Start,
  // so that the starting program finds the value.
  void SetMachine(const char* name, const char* value) {
    CRegKey k(HKEY_LOCAL_MACHINE, kProductKeyPath, KEY_ALL_ACCESS);
    k.SetValue(name, value);
    k.Close();
  }
  std::string User(const char* name) {
    return theApp.GetProfileString(kProfileUser, name, "<none>").GetString();
  }
  // Runs the command; act runs inside the dialog's own loop once it shows.
  void RunDialog(UINT command, std::function<void(CSettingsDialog&)> act) {
    bool seen = false;
    std::function<void()> look;
    // Looks every 5 ms until a dialog is both active and visible, then runs act once and stops. It
    // is a std::function so that it can name itself when it sets the next timer. The act must
    // close the dialog, by OK or Cancel, or OnCommand does not return.
    look = [&] {
      if (CSettingsDialog* d = CSettingsDialog::Active(); d != nullptr && d->Dialog()->isVisible()) {
        seen = true;
        act(*d);
        return;
      }
      QTimer::singleShot(5, &guard, look);
    };
    QTimer::singleShot(5, &guard, look);
    EXPECT_TRUE(theApp.GetMainFrame()->OnCommand(command));
    // Without this check a command that opened no dialog would pass, as the expectations inside
    // act would never have run.
    EXPECT_TRUE(seen);
  }
  // Reads the text as shown, which serves both rates such as "50.00%" and the Yes/No fields.
  static QString SpinText(CSettingsDialog& d, int id) {
    auto* spin = dynamic_cast<QAbstractSpinBox*>(d.Item(id));
    return spin != nullptr ? spin->text() : QString("<none>");
  }
  static void Type(CSettingsDialog& d, int id, const QString& text) {
    QWidget* w = d.Item(id);
    auto* edit = dynamic_cast<QLineEdit*>(w);
    // The item may be a line edit itself or, as with the rate, a spin box with its line edit
    // inside.
    if (edit == nullptr && w != nullptr) edit = w->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr) << id;
    edit->setFocus();
    edit->selectAll();
    edit->setText(edit->text().isEmpty() ? text : QString());
    edit->insert(text);
  }
  // The item must be a push button; the cast is not checked.
  static void Click(CSettingsDialog& d, int id) { dynamic_cast<QPushButton*>(d.Item(id))->click(); }
  // Leaves a picture under the build directory for a person to look at; nothing is compared with
  // it.
  void Grab(CSettingsDialog& d, const char* name) {
    const std::filesystem::path out = std::filesystem::path(std::getenv("FINOVAR_BUILD_DIR")) / "test-artifacts";
    std::filesystem::create_directories(out);
    d.Dialog()->grab().save(QString::fromStdString((out / name).string()));
  }
  // The context object of the timers: once it is destroyed with the fixture, a timer still waiting
  // no longer fires, so it cannot run into the next test.
  QObject guard;
};

TEST_F(SettingsDialogsTest, UserSetupTakesARateFrom25To66_67PercentAndWritesWhatItHolds) {
  ASSERT_NE(StartWithoutDocument(), nullptr);
  struct Case {
    const char* typed;
    bool accepted;
    // The rate is typed as a percentage and kept as a fraction with five decimals: 25 is written
    // as "0.25000".
    const char* written;  // "CapGainsIncRate" afterwards
  };
  // 25 is itself allowed while 24.99 is not; 66 lies within the upper limit and 66.69 just beyond
  // it.
  const Case cases[] = {{"25", true, "0.25000"},   {"24.99", false, "<none>"}, {"66", true, "0.66000"},
                        {"66.69", false, "<none>"}, {"50", true, "0.50000"},   {"-5", false, "<none>"}};
  for (const Case& c : cases) {
    boxes.boxes.clear();
    // With the value gone, every round opens on the default rate, and a refused one must leave it
    // absent.
    CRegKey(HKEY_CURRENT_USER, kProductKeyPath, KEY_ALL_ACCESS).DeleteValue("CapGainsIncRate");
    RunDialog(ID_SETUP_USER, [&](CSettingsDialog& d) {
      EXPECT_EQ(SpinText(d, IDC_INCLUSION_RATE).trimmed().toStdString(), "50.00%") << "the default .5";
      Type(d, IDC_INCLUSION_RATE, c.typed);
      Click(d, IDOK);
      if (!c.accepted) {
        EXPECT_TRUE(d.Dialog()->isVisible()) << c.typed << ": the dialog stays open";
        // A refused OK leaves the dialog in its loop, so it has to be cancelled for the command to
        // return.
        Click(d, IDCANCEL);
      }
    });
    EXPECT_EQ(User("CapGainsIncRate"), c.written) << c.typed;
    if (c.accepted) {
      EXPECT_TRUE(boxes.boxes.empty()) << c.typed;
      // OK changes the running program as well as the settings, so the new rate holds without a
      // restart.
      EXPECT_DOUBLE_EQ(theApp.m_dCapGainsIncRate, std::atof(c.written)) << c.typed;
    } else {
      // Exactly one message for one refused OK; the Cancel that follows adds none.
      ASSERT_EQ(boxes.boxes.size(), 1u) << c.typed;
      EXPECT_EQ(boxes.boxes[0].text, "The rate must lie between 25.00% and 66.67%.");
      EXPECT_EQ(boxes.boxes[0].caption, "FINOVAR - Error");
    }
  }
}

TEST_F(SettingsDialogsTest, UserSetupWritesNamesWithinTheirLengthsAndTheLogoFlag) {
  // The edition decides whether the logo field can be used. In the third case the stored flag is
  // TRUE, yet the field is disabled, shows "No", and OK writes "FALSE".
  struct Case {
    const char* edition;
    const char* showLogo;  // before
    bool logoEnabled;
    const char* logoShown;
    const char* logoWritten;
  };
  const Case cases[] = {{"Generic", "TRUE", true, "Yes", "TRUE"},
                        {"Generic", nullptr, true, "No", "FALSE"},
                        {"Vantry", "TRUE", false, "No", "FALSE"}};
  for (const Case& c : cases) {
    // Every round is an installation and a start of its own, so the edition is read afresh.
    theApp.ExitInstance();
    Install();
    SetMachine("InsurerEdition", c.edition);
    {
      CRegKey k(HKEY_CURRENT_USER, kProductKeyPath, KEY_ALL_ACCESS);
      // Removes the user's values so that the dialog opens on its default names, and so that a
      // missing ShowLogo really is missing in the second case.
      for (const char* v : {"CompanyName", "DefaultAgentName", "ShowLogo"}) k.DeleteValue(v);
    }
    if (c.showLogo != nullptr) SetUser("ShowLogo", c.showLogo);
    OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
    ASSERT_TRUE(Start());
    RunDialog(ID_SETUP_USER, [&](CSettingsDialog& d) {
      EXPECT_EQ(dynamic_cast<QLineEdit*>(d.Item(IDC_COMPANY_NAME))->text().toStdString(),
                "YOUR COMPANY NAME APPEARS HERE");
      EXPECT_EQ(dynamic_cast<QLineEdit*>(d.Item(IDC_USER_NAME))->text().toStdString(), "MR. AGENT");
      EXPECT_EQ(d.Item(IDC_PRINT_LOGO)->isEnabled(), c.logoEnabled) << c.edition;
      EXPECT_EQ(SpinText(d, IDC_PRINT_LOGO).toStdString(), c.logoShown) << c.edition;
      if (std::string(c.edition) == "Generic" && c.showLogo != nullptr) Grab(d, "user-setup-en.png");
      // Both texts are longer than their fields allow: of 50 letters 40 are kept, and of 30
      // letters 25.
      Type(d, IDC_COMPANY_NAME, QString(50, 'C'));
      Type(d, IDC_USER_NAME, QString(30, 'U'));
      Click(d, IDOK);
    });
    EXPECT_EQ(User("CompanyName"), std::string(40, 'C'));
    EXPECT_EQ(User("DefaultAgentName"), std::string(25, 'U'));
    EXPECT_EQ(User("ShowLogo"), c.logoWritten) << c.edition;
  }
}

TEST_F(SettingsDialogsTest, ChartSetupReadsAndWritesOnlyWithTheChartOptionInstalled) {
  // Without the option both fields show "No" although the charts flag is stored as TRUE, which
  // shows that the settings are not read.
  struct Case {
    const char* installed;
    bool colourEnabled;
    const char* colourShown;
    const char* chartsShown;
    const char* colourWritten;
    const char* chartsWritten;
  };
  const Case cases[] = {{nullptr, false, "No", "No", "FALSE", "TRUE"},  // nothing written: the old values stay
                        {"TRUE", true, "Yes", "Yes", "TRUE", "FALSE"}};
  for (const Case& c : cases) {
    theApp.ExitInstance();
    Install();
    if (c.installed != nullptr) SetMachine("FINOVARChartInstalled", c.installed);
    // The stored colour flag follows the case, so the "Yes" expected with the option installed
    // must come from the settings.
    SetUser("FINOVARChartPrintInColour", c.installed ? "TRUE" : "FALSE");
    SetUser("FINOVARChartPrintCharts", "TRUE");
    OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
    ASSERT_TRUE(Start());
    RunDialog(ID_SETUP_CHART, [&](CSettingsDialog& d) {
      EXPECT_EQ(d.Item(IDC_PRINT_COLOUR)->isEnabled(), c.colourEnabled);
      EXPECT_EQ(SpinText(d, IDC_PRINT_COLOUR).toStdString(), c.colourShown);
      EXPECT_EQ(SpinText(d, IDC_PRINT_CHARTS).toStdString(), c.chartsShown);
      if (c.installed != nullptr) Grab(d, "chart-setup-en.png");
      // One step turns "Yes" into "No", so with the option installed the charts flag goes from
      // TRUE to FALSE. Without it the same step and OK leave the stored TRUE alone.
      dynamic_cast<QAbstractSpinBox*>(d.Item(IDC_PRINT_CHARTS))->stepBy(1);
      Click(d, IDOK);
    });
    EXPECT_EQ(User("FINOVARChartPrintInColour"), c.colourWritten);
    EXPECT_EQ(User("FINOVARChartPrintCharts"), c.chartsWritten);
  }
}

TEST_F(SettingsDialogsTest, LedgerShadeShowsItsWellsAndWritesTheChosenColours) {
  ASSERT_NE(StartWithoutDocument(), nullptr);
  RunDialog(ID_SETUP_SHADE, [&](CSettingsDialog& d) {
    // The shade command opens this class, so the downcast holds; it gives access to the wells.
    auto& dlg = static_cast<CLedgerShadeDialog&>(d);
    // Wells count from 0 here but from 1 in the settings: Well(1) is stored as "RedShade2",
    // "GreenShade2" and "BlueShade2".
    for (int n = 0; n < 4; ++n) EXPECT_EQ(dlg.Well(n).GetColor(), RGB(255, 255, 206)) << "well " << n + 1;
    // The fourth field is disabled, yet its well has a colour, and OK writes that colour with the
    // others.
    EXPECT_FALSE(d.Item(IDC_SHADE4)->isEnabled());
    auto* check = dynamic_cast<QCheckBox*>(d.Item(IDC_HIGHLIGHT));
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(check->text().toStdString(), "Highlighting is on");
    Grab(d, "ledger-shade-en.png");
    // The caption follows the check box at once, before OK.
    check->click();
    EXPECT_EQ(check->text().toStdString(), "Highlighting is off");
    // The palette of well 2: 3 columns by 6 rows; the tenth colour is red.
    QTimer::singleShot(20, &guard, [] {
      QWidget* popup = QApplication::activePopupWidget();
      ASSERT_NE(popup, nullptr);
      const auto swatches = popup->findChildren<QToolButton*>();
      ASSERT_EQ(swatches.size(), 18);
      // Index 9 is the tenth of 18 swatches.
      swatches[9]->click();
    });
    dlg.Well(1).Button()->click();
    EXPECT_EQ(dlg.Well(1).GetColor(), RGB(255, 0, 0));
    Click(d, IDOK);
  });
  // Only the second row differs from the default, so a colour written to a neighbouring well would
  // show.
  const int expected[4][3] = {{255, 255, 206}, {255, 0, 0}, {255, 255, 206}, {255, 255, 206}};
  for (int n = 1; n <= 4; ++n)
    for (int part = 0; part < 3; ++part) {
      const std::string name = std::string(part == 0 ? "RedShade" : part == 1 ? "GreenShade" : "BlueShade") +
                               std::to_string(n);
      // The fallback of -1 is no colour part, so a value that was never written fails the
      // comparison.
      EXPECT_EQ(theApp.GetProfileInt(kProfileUser, name.c_str(), -1), expected[n - 1][part]) << name;
    }
  EXPECT_EQ(theApp.GetProfileInt(kProfileUser, "Highlight", -1), 0);
}

TEST_F(SettingsDialogsTest, TheAboutBoxShowsTheProductVersionAndCopyright) {
  ASSERT_NE(StartWithoutDocument(), nullptr);
  // The text marks its line ends with "^"; the label in the dialog shows them as real line breaks.
  const std::string expected = std::string("FINOVAR for Linux^Version 4.0 (sample installation)^") +
                               theApp.AppText(4) + "^" + theApp.AppText(6);
  EXPECT_EQ(CAboutDlg::AboutText().GetString(), expected);
  RunDialog(ID_APP_ABOUT, [&](CSettingsDialog& d) {
    auto* text = dynamic_cast<QLabel*>(d.Item(IDC_ABOUT_TEXT));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().startsWith("FINOVAR for Linux\nVersion 4.0")) << text->text().toStdString();
    Grab(d, "about-en.png");
    Click(d, IDOK);
  });
}

TEST_F(SettingsDialogsTest, TheFileMenuListsRecentFilesAndForgetsOneThatFailsToOpen) {
  CMainFrame* frame = StartWithoutDocument();
  ASSERT_NE(frame, nullptr);
  // Before any file is known, the first entry stands in the menu as a disabled placeholder.
  EXPECT_FALSE(frame->FindCommandAction(ID_FILE_MRU_FILE1)->isEnabled()) << "no recent file yet";
  EXPECT_EQ(frame->FindCommandAction(ID_FILE_MRU_FILE1)->text().toStdString(), "Recent File");
  // The newest file comes first, so adding c, gone and a&b gives the order a&b, gone, c. This puts
  // the file that fails in the middle of the list.
  const std::string gone = dir.File("gone.rer");
  for (const std::string& p : {dir.File("c.rer"), gone, dir.File("a&b.rer")})
    theApp.AddToRecentFileList(p.c_str());
  QAction* first = frame->FindCommandAction(ID_FILE_MRU_FILE1);
  EXPECT_TRUE(first->isEnabled());
  // The number is the entry's access key. An ampersand in a file name is doubled, or the menu
  // would take it for another access key and not show it.
  EXPECT_TRUE(first->text().startsWith("&1 ")) << first->text().toStdString();
  EXPECT_TRUE(first->text().endsWith("a&&b.rer")) << first->text().toStdString();
  // Three files take the command ids from the first to the first plus 2, and there is no action
  // beyond them.
  ASSERT_NE(frame->FindCommandAction(ID_FILE_MRU_FILE1 + 2), nullptr);
  EXPECT_EQ(frame->FindCommandAction(ID_FILE_MRU_FILE1 + 3), nullptr);

  boxes.boxes.clear();
  // The command counts as handled even though the file fails to open; the failure shows in the
  // message and in the shortened list.
  EXPECT_TRUE(frame->OnCommand(ID_FILE_MRU_FILE1 + 1));  // gone.rer cannot be opened
  EXPECT_FALSE(boxes.boxes.empty());
  CRegRecentFileList& list = *theApp.GetRecentFileList();
  EXPECT_EQ(list.Count(), 2);
  // With the middle entry dropped, c.rer moves up from index 2 to 1, and the menu loses its third
  // action.
  EXPECT_EQ(std::string(list[1].GetString()), dir.File("c.rer"));
  EXPECT_EQ(frame->FindCommandAction(ID_FILE_MRU_FILE1 + 2), nullptr);
  // No Install follows, unlike in the other tests, so the next start works on the settings that
  // this one leaves.
  theApp.ExitInstance();

  // The next start shows the two files, each once.
  OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
  ASSERT_TRUE(Start());
  EXPECT_EQ(theApp.GetRecentFileList()->Count(), 2);
  // A shorter list must not leave the old third entry behind in the settings.
  EXPECT_EQ(theApp.GetProfileString(kProfileRecentFiles, "File3", "<none>").GetString(), std::string("<none>"));
}

// The file dialog's labels and buttons, and the print dialog's title and its PDF choice,
// in both interface languages.
TEST_F(SettingsDialogsTest, TheFileAndPrintDialogsSpeakTheInterfaceLanguage) {
  // Each row holds the captions expected when the program starts with that language switch.
  struct Case {
    const char* language;
    const char* lookIn;
    const char* fileName;
    const char* open;
    const char* save;
    const char* setupTitle;
  };
  const Case cases[] = {{"-English", "Look in:", "File name:", "Open", "Save", "Print Setup"},
                        {"-French", "Regarder dans :", "Nom du fichier :", "Ouvrir", "Enregistrer",
                         "Configuration de l'impression"}};
  for (const Case& c : cases) {
    theApp.ExitInstance();
    Install();
    OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
    ASSERT_TRUE(Start({c.language}));
    // The Open prompt as its command shows it; a save prompt's captions alike.
    for (UINT command : {ID_FILE_OPEN}) {
      bool shown = false;
      // Set before the command, which does not return while the prompt is open; reject() then
      // closes it without choosing a file.
      QTimer::singleShot(20, &guard, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->labelText(QFileDialog::LookIn).toStdString(), c.lookIn) << c.language;
        EXPECT_EQ(dialog->labelText(QFileDialog::FileName).toStdString(), c.fileName) << c.language;
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept).toStdString(), c.open) << c.language;
        dialog->reject();
      });
      EXPECT_TRUE(theApp.GetMainFrame()->OnCommand(command));
      // Guards against a command that shows no prompt, in which case the captions would go
      // unchecked.
      EXPECT_TRUE(shown) << c.language;
    }
    // This dialog is only captioned and read, not shown, so it needs no timer. Qt's own dialog is
    // asked for, as the labels are its own.
    QFileDialog save;
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    ApplyFileDialogCaptions(save, FALSE);
    EXPECT_EQ(save.labelText(QFileDialog::Accept).toStdString(), c.save) << c.language;
    // The first letter of the expected "Look in" caption tells the language: L for "Look in:", R
    // for "Regarder dans :".
    EXPECT_EQ(save.labelText(QFileDialog::Reject).toStdString(), std::string(c.lookIn[0] == 'L' ? "Cancel" : "Annuler"));
    bool seen = false;
    QTimer::singleShot(20, &guard, [&] {
      CMyPrintDialog* p = CMyPrintDialog::Active();
      ASSERT_NE(p, nullptr);
      seen = true;
      EXPECT_EQ(p->Dialog()->windowTitle().toStdString(), c.setupTitle);
      // This option must stay on for the dialog to offer printing to a file.
      EXPECT_TRUE(p->Dialog()->testOption(QAbstractPrintDialog::PrintToFile)) << "PDF stays offered";
      p->Dialog()->reject();
    });
    EXPECT_TRUE(theApp.GetMainFrame()->OnCommand(ID_FILE_PRINT_SETUP));
    EXPECT_TRUE(seen) << c.language;
    // Only the French round takes these pictures, as the tests above take the English ones; Cancel
    // keeps the settings as they were.
    if (std::string(c.language) == "-French") {
      // The settings dialogs in French, left for a look.
      const struct {
        UINT command;
        const char* picture;
      } shots[] = {{ID_SETUP_USER, "user-setup-fr.png"},
                   {ID_SETUP_CHART, "chart-setup-fr.png"},
                   {ID_SETUP_SHADE, "ledger-shade-fr.png"}};
      for (const auto& shot : shots)
        RunDialog(shot.command, [&](CSettingsDialog& d) {
          Grab(d, shot.picture);
          Click(d, IDCANCEL);
        });
    }
  }
}

// The Fonts dialog: its texts, sizes 10 to 14 points, and what OK writes to "Font".
TEST_F(SettingsDialogsTest, TheFontsDialogTakesSizesFrom10To14PointsAndWritesTheFont) {
  // Each language has one size that is taken and one that is refused, 16 above the range and 9
  // below it.
  struct Case {
    const char* language;
    const char* title;
    const char* sample;
    int points;
    bool accepted;
  };
  const Case cases[] = {{"-English", "Font", "Sample", 12, true},
                        {"-English", "Font", "Sample", 16, false},
                        {"-French", "Police de caractères", "Aperçu", 10, true},
                        {"-French", "Police de caractères", "Aperçu", 9, false}};
  for (const Case& c : cases) {
    theApp.ExitInstance();
    Install();
    OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
    ASSERT_TRUE(Start({c.language}));
    // Written after the start, so the dialog must read the settings when it opens. "Size" is left
    // out on purpose, and the dialog then shows its default of 12 points.
    theApp.WriteProfileInt(kProfileFont, "Weight", 700);
    theApp.WriteProfileString(kProfileFont, "FaceName", "Liberation Sans");
    boxes.boxes.clear();
    bool seen = false;
    QTimer::singleShot(20, &guard, [&] {
      CMyFontDialog* f = CMyFontDialog::Active();
      ASSERT_NE(f, nullptr);
      seen = true;
      QFontDialog* d = f->Dialog();
      EXPECT_EQ(d->windowTitle().toStdString(), c.title);
      EXPECT_EQ(f->GetFont().pointSize(), 12) << "from the settings' default";
      EXPECT_EQ(f->GetFont().family().toStdString(), "Liberation Sans");
      EXPECT_EQ(f->GetFont().weight(), QFont::Bold) << c.language << ": the kept weight shows";
      bool sampleFound = false;
      // The sample's group box is found by its title, so the loop passes if one of the dialog's
      // boxes bears the translated word.
      for (QGroupBox* box : d->findChildren<QGroupBox*>()) sampleFound = sampleFound || box->title() == c.sample;
      EXPECT_TRUE(sampleFound) << c.language;
      QFont chosen("Liberation Serif");
      chosen.setPointSize(c.points);
      chosen.setWeight(QFont::Bold);
      chosen.setItalic(true);
      // The font set here differs from the stored one in face and slant, so the values checked
      // after OK cannot be the old ones.
      f->SetFont(chosen);
      d->accept();
      if (!c.accepted) {
        EXPECT_TRUE(d->isVisible()) << c.points << " points: the dialog stays open";
        // A refused size keeps the dialog open after accept(), so it has to be rejected for the
        // command to return.
        d->reject();
      }
    });
    EXPECT_TRUE(theApp.GetMainFrame()->OnCommand(ID_SETUP_FONTS));
    EXPECT_TRUE(seen);
    const int written = theApp.GetProfileInt(kProfileFont, "Size", -1);
    if (c.accepted) {
      EXPECT_TRUE(boxes.boxes.empty());
      // The size is kept in tenths of a point: 12 points are written as 120.
      EXPECT_EQ(written, c.points * 10);
      EXPECT_EQ(theApp.GetProfileInt(kProfileFont, "Weight", -1), 700) << c.language << " " << c.points;
      EXPECT_EQ(theApp.GetProfileInt(kProfileFont, "Italic", -1), 1);
      EXPECT_EQ(theApp.GetProfileInt(kProfileFont, "PitchAndFamily", -1), 0x12);
      EXPECT_EQ(theApp.GetProfileString(kProfileFont, "FaceName", "").GetString(), std::string("Liberation Serif"));
    } else {
      // Neither the refused OK nor the reject after it may write a size.
      EXPECT_EQ(written, -1) << c.points;
      ASSERT_EQ(boxes.boxes.size(), 1u);
      // Looks for the two limits alone, so one check serves the message in both languages.
      EXPECT_NE(boxes.boxes[0].text.find("10"), std::string::npos);
      EXPECT_NE(boxes.boxes[0].text.find("14"), std::string::npos);
    }
    CRegKey font(HKEY_CURRENT_USER, (std::string(kProductKeyPath) + "\\Font").c_str(), KEY_ALL_ACCESS);
    // Removes the size that an accepted round wrote, so that the 100 of the third round cannot
    // stand in for the default the fourth expects.
    font.DeleteValue("Size");
    font.Close();
  }
}

}  // namespace
