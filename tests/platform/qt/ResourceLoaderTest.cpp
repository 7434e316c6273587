// The resource library on the program's side: dialogs built from their templates, menus,
// accelerators and toolbars as actions, and a concept form rendered offscreen to a picture
// kept in the build tree (test-artifacts/form110.png) for a person to look at.
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <cstdlib>
#include <cstring>

#include "forms/binders/CHEdit_SS.h"
#include "forms/binders/CHSpin.h"
#include "forms/binders/CHStat.h"
#include "platform/LanguageQuestions.h"
#include "platform/qt/ResourceLoader.h"
#include "tests/platform/widge32/WidgeFixture.h"

namespace {

// Builds form 110 as the concept view does (title picture, heading, navy fields, the
// pattern ground), fills it with a sample client and renders it to a picture.
struct FormLanguage {
  // library is the name given to LoadLibraryA, labels fill the controls 1300 to 1311 in order, and
  // picture is the file name of the saved result.
  const char* library;
  bool french;
  const char* labels[12];
  const char* masks[9];  // 1202, 1203, 1204, 1206 to 1211
  const char* amount;    // how 250000 shows
  const char* picture;
};

// The accented letters are single bytes of the Western Windows code page. A literal is broken
// after such an escape because a hex escape takes in every hex digit that follows: \xE9 straight
// before "es" would swallow the e. The French amount shows a space where its mask has a comma, and
// keeps the decimal point.
const FormLanguage kFormLanguages[] = {
    {"English", false,
     {"Product:", "Client name:", "Sex:", "Age:", "Smoker:", "Agent:", "Face amount:", "Tax rate:", "Last age:",
      "Print all years:", "Print introduction:", "Output language:"},
     {"[White]Male;[White]Female", "[black]*#0;[Red]-*#0", "[White]Smoker;[White]Non-smoker",
      "[White]$*,##0.00;[Red]-$*,##0.00", "[white]*,##0.00%;[red]-*,##0.00%", "[black]*#0;[Red]-*#0",
      "[White]Yes;[White]No", "[White]Yes;[White]No", "[White]French;[White]English"},
     "$250,000.00", "form110.png"},
    {"French", true,
     {"Produit :", "Nom du client :", "Sexe :", "\xC2" "ge :", "Fumeur :", "Repr\xE9" "sentant :", "Capital assur\xE9" " :",
      "Taux d'imposition :", "\xC2" "ge final :", "Toutes les ann\xE9" "es :", "Introduction :", "Langue du rapport :"},
     {"[White]Homme;[White]Femme", "[black]*#0;[Red]-*#0", "[White]Fumeur;[White]Non-fumeur",
      "[White]*,##0.00$;[Red]-*,##0.00$", "[white]*,##0.00%;[red]-*,##0.00%", "[black]*#0;[Red]-*#0",
      "[White]Oui;[White]Non", "[White]Oui;[White]Non", "[White]Fran\xE7" "ais;[White]Anglais"},
     "250 000.00$", "form110-fr.png"},
};

// Answers yes to both questions; ConceptFormRendersOffscreen puts it in force for its French
// round.
struct FrenchInterface : ILanguageQuestions {
  bool IsFrenchOutput() const override { return true; }
  bool IsFrenchUI() const override { return true; }
};

class ResourceLoaderTest : public WidgeTest {
 protected:
  void SetUp() override {
    WidgeTest::SetUp();
    library = UseResourceLibrary("English");
    ASSERT_NE(library, nullptr) << "libEnglish.so in the program folder";
  }
  void TearDown() override {
    WidgeTest::TearDown();
    FreeLibrary(library);
  }
  ScopedResourceHandle resources{AfxGetResourceHandle()};  // the handle before the test comes back
  HINSTANCE library = nullptr;

  // Bitmaps and strings are looked up through the current resource handle, so the caller must have
  // set it to lang's library first. The wrappers and brushes are locals that have to live until
  // the form has been drawn.
  void RenderForm(const FormLanguage& lang) {
    HWND form = CreateDialogFromResource(AfxGetResourceHandle(), 110, dialog.GetSafeHwnd());
    ASSERT_NE(form, nullptr);
    QWidget* w = WidgetFromHandle(form);
    CBitmap pattern;
    ASSERT_TRUE(pattern.LoadBitmap(236));
    CBrush ground;
    ground.CreatePatternBrush(&pattern);
    QPalette pal = w->palette();
    pal.setBrush(QPalette::Window, BrushFromHandle(ground.GetSafeHandle()));
    w->setPalette(pal);
    // A child widget leaves its background to its parent unless this is set, and the pattern would
    // not show.
    w->setAutoFillBackground(true);

    CBitmap title;
    ASSERT_TRUE(title.LoadBitmap(235));
    CHStat titleStat;
    titleStat.SubclassDlgItem(CWnd::FromHandle(form), 1400);
    titleStat.SetPicture(&title, 0, 0);
    CHStat heading;
    heading.SubclassDlgItem(CWnd::FromHandle(form), 1401);
    heading.SetWindowText(ToAnsi(LoadResourceQString(62065)).c_str());
    QFont bold = WidgetFromHandle(heading.GetSafeHwnd())->font();
    bold.setBold(true);
    WidgetFromHandle(heading.GetSafeHwnd())->setFont(bold);

    // The array stands outside the loop because a label must stay attached until the picture is
    // taken.
    CHStat label[12];
    for (int i = 0; i < 12; ++i) {
      label[i].SubclassDlgItem(CWnd::FromHandle(form), 1300 + i);
      label[i].SetWindowText(lang.labels[i]);
    }
    auto text = [&](int id, const char* value) { SetWindowTextA(GetDlgItem(form, id), value); };
    text(1200, "Universal Life 2000");
    text(1201, "Jane Sample");
    text(1205, "Mr. Agent");

    CBrush navy(0x00800000);
    CBrush face(GetSysColor(COLOR_BTNFACE));
    for (int id : {1200, 1201, 1205}) {
      auto* edit = dynamic_cast<QLineEdit*>(WidgetFromHandle(GetDlgItem(form, id)));
      QPalette p = edit->palette();
      const bool enabled = edit->isEnabled();
      // Every colour group gets the colours: an offscreen window may be drawn as inactive, and a
      // disabled field draws from its own group.
      for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, enabled ? QColor(0, 0, 128) : QColor(192, 192, 192));
        p.setColor(g, QPalette::Text, enabled ? Qt::white : QColor(128, 128, 128));
      }
      edit->setPalette(p);
    }
    // The controls are bound to these by address, as void pointers, so the compiler can't check
    // that a type is the one its control expects. They are declared outside the loop so that they
    // outlive the binding.
    BYTE gender = 1, smoker = 0, allYears = 0, intro = 1, language = 0;
    std::int16_t age = 45, lastAge = 100;
    double amount = 250000.0, taxRate = 0.45;
    struct Bound {
      int id;
      void* value;
      const char* mask;
    };
    const Bound bound[] = {
        {1202, &gender, lang.masks[0]},  {1203, &age, lang.masks[1]},       {1204, &smoker, lang.masks[2]},
        {1206, &amount, lang.masks[3]},  {1207, &taxRate, lang.masks[4]},   {1208, &lastAge, lang.masks[5]},
        {1209, &allYears, lang.masks[6]}, {1210, &intro, lang.masks[7]},    {1211, &language, lang.masks[8]},
    };
    // The wrapper is borrowed for the setup and detached before it goes out of scope; the window
    // keeps its mask and value, as the checks below read them. The navy brush is passed by address
    // and has to outlast the loop. Text colour 0 is white and 1 is red, in COLORREF order.
    for (const Bound& b : bound) {
      CHEdit_SS control;
      control.BorrowDlgItem(CWnd::FromHandle(form), static_cast<UINT>(b.id));
      control.SetMask(b.mask);
      control.SetTextColor(0x00FFFFFF, 0);
      control.SetTextColor(0x000000FF, 1);
      control.SetBkBrush(&navy);
      control.BindValue(b.value);
      control.Detach();
    }
    EXPECT_EQ(ToAnsi(Shown(GetDlgItem(form, 1206))), lang.amount);
    // The percent sign in the mask scales by a hundred: 0.45 shows as 45.00%, in both languages.
    EXPECT_EQ(Shown(GetDlgItem(form, 1207)), "45.00%");


    w->show();
    QApplication::processEvents();
    const QPixmap shot = w->grab();
    EXPECT_EQ(shot.size(), w->size());
    const char* buildDir = std::getenv("FINOVAR_BUILD_DIR");
    const QString dir = QString(buildDir ? buildDir : ".") + "/test-artifacts";
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/" + lang.picture));
    // The wrappers are detached while their windows still exist; DestroyWindow then takes the form
    // with its controls.
    for (int i = 0; i < 12; ++i) label[i].Detach();
    titleStat.Detach();
    heading.Detach();
    DestroyWindow(form);
  }

};

TEST_F(ResourceLoaderTest, DialogUnitsBecomePixelsThroughTheDialogFontsBaseUnits) {
  DialogTemplate t;
  t.style = WS_CHILD;
  const DialogUnits du = DialogBaseUnits(DialogFont(t));
  // The real font depends on the machine, so these are rough bounds; exact figures follow with
  // fixed base units.
  EXPECT_GT(du.baseX, 3);
  EXPECT_GT(du.baseY, du.baseX);
  // x = du * baseX / 4 and y = du * baseY / 8, rounded: with base units 6 x 13 (the
  // classic 8-point dialog font) 315 x 253 units are 473 x 411 pixels.
  const DialogUnits classic{6, 13};
  // 315 * 6 / 4 is 472.5 and goes up to 473; 253 * 13 / 8 is 411.125 and goes down to 411.
  EXPECT_EQ(classic.X(315), 473);
  EXPECT_EQ(classic.Y(253), 411);
  EXPECT_EQ(classic.X(4), 6);
  EXPECT_EQ(classic.Y(8), 13);

  HWND form = CreateDialogFromResource(library, 110, dialog.GetSafeHwnd());
  ASSERT_NE(form, nullptr);
  QWidget* w = WidgetFromHandle(form);
  // This holds because the form's font gives the same base units as the empty template above; a
  // form with another font would need its own.
  EXPECT_EQ(w->width(), du.X(315));
  EXPECT_EQ(w->height(), du.Y(253));
  // Positions and sizes are in dialog units. Each of the four numbers is converted and rounded by
  // itself, so a right edge is the sum of two rounded values: at 6 x 13, 205 and 100 give 308 +
  // 150.
  struct Place {
    int id;
    const char* cls;
    int x, y, cx, cy;
  };
  const Place places[] = {{1200, "EDIT", 205, 20, 100, 12}, {1203, "HSpin", 120, 75, 30, 12},
                          {1206, "HEdit_SS", 250, 35, 55, 12}, {1401, "HStat", 5, 139, 305, 10}};
  for (const Place& p : places) {
    HWND c = GetDlgItem(form, p.id);
    ASSERT_NE(c, nullptr) << p.id;
    EXPECT_EQ(GetClassName(c), p.cls);
    const QRect g = WidgetFromHandle(c)->geometry();
    EXPECT_EQ(g, QRect(du.X(p.x), du.Y(p.y), du.X(p.cx), du.Y(p.cy))) << p.id;
  }
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(form, 1201)));
  DestroyWindow(form);
}

TEST_F(ResourceLoaderTest, ShellDialogsAreTopLevelWithTheirCaptionsAndPlaceholders) {
  HWND chooser = CreateDialogFromResource(library, 142, dialog.GetSafeHwnd());
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(WidgetFromHandle(chooser)->windowTitle(), "New");
  // An owner is given, yet the dialog must not become a child inside it.
  EXPECT_TRUE(WidgetFromHandle(chooser)->isWindow());
  EXPECT_EQ(GetClassName(GetDlgItem(chooser, 1025)), "HButt");
  EXPECT_EQ(GetClassName(GetDlgItem(chooser, 1001)), "LISTBOX");
  DestroyWindow(chooser);
  // The chart control is the chart's own: the form keeps an empty window in its place.
  HWND chart = CreateDialogFromResource(library, 185, dialog.GetSafeHwnd());
  ASSERT_NE(chart, nullptr);
  ASSERT_NE(GetDlgItem(chart, 1115), nullptr);
  EXPECT_EQ(GetClassName(GetDlgItem(chart, 1115)), "{608E8B11-3690-11D1-8FD4-00AA00BD091C}");
  DestroyWindow(chart);
  // A number with no template gives null, which callers have to check for.
  EXPECT_EQ(CreateDialogFromResource(library, 9999, dialog.GetSafeHwnd()), nullptr);
}

TEST_F(ResourceLoaderTest, ADialogNobodyPlacesOpensOverItsOwnerAndOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case { QRect owner; bool centred; };
  // The first owner, 400 x 300, is set around the middle of the area, leaving room for a dialog
  // centred over it. The second fills the last 150 x 100 pixels, so a centred dialog would hang
  // over the edge and has to be moved back.
  const Case cases[] = {
      {QRect(area.center() - QPoint(200, 150), QSize(400, 300)), true},
      // In the screen's bottom-right corner: the dialog cannot be centred over it.
      {QRect(area.right() - 150, area.bottom() - 100, 150, 100), false},
  };
  for (const Case& c : cases) {
    QWidget owner;
    HWND ownerHandle = AttachWidget(&owner, "#32770", nullptr, 0, nullptr);
    owner.setGeometry(c.owner);
    owner.show();
    QApplication::processEvents();
    HWND chooser = CreateDialogFromResource(library, 142, ownerHandle);
    ASSERT_NE(chooser, nullptr);
    QWidget* w = WidgetFromHandle(chooser);
    w->show();
    // The frame is settled once the window is shown and its events are handled; read earlier,
    // frameGeometry could lack the border.
    QApplication::processEvents();
    const QRect placed = w->frameGeometry();
    EXPECT_TRUE(area.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height() << " in " << area.width() << "x" << area.height();
    if (c.centred) {
      // Eight pixels, x and y together, allow for halves lost in rounding and for the frame.
      EXPECT_LE((placed.center() - owner.frameGeometry().center()).manhattanLength(), 8) << placed.x() << "," << placed.y();
    }
    DestroyWindow(chooser);
  }
}

TEST_F(ResourceLoaderTest, MenusShowShortcutTextsButOnlyTheAcceleratorTableBindsKeys) {
  std::vector<UINT> commands;
  CommandHandler record = [&](UINT c) { commands.push_back(c); };
  auto m153 = LoadMenuTemplate(library, 153);
  ASSERT_TRUE(m153);
  QWidget owner;
  QMenuBar* bar = BuildMenuBar(*m153, record, &owner);
  QAction* graphics = nullptr;
  for (QAction* top : bar->actions())
    for (QAction* a : top->menu()->actions())
      if (a->property(kCommandProperty).toUInt() == 32781) graphics = a;
  ASSERT_NE(graphics, nullptr);
  EXPECT_EQ(graphics->text(), "&Graphics Applications...\tCtrl+G");
  // The part after the tab is just shown. If the menu bound it too, Ctrl+G would fire a command
  // that the accelerator table gives to Ctrl+C.
  EXPECT_TRUE(graphics->shortcut().isEmpty());
  EXPECT_EQ(graphics->statusTip(), "Setup chart defaults");
  graphics->trigger();
  EXPECT_EQ(commands, std::vector<UINT>{32781});

  auto acc = LoadAcceleratorTable(library, 150);
  ASSERT_TRUE(acc);
  const QList<QAction*> keys = BuildAccelerators(*acc, &owner, record);
  UINT ctrlC = 0;
  bool ctrlG = false;
  for (QAction* a : keys) {
    if (a->shortcut() == QKeySequence("Ctrl+C")) ctrlC = a->property(kCommandProperty).toUInt();
    if (a->shortcut() == QKeySequence("Ctrl+G")) ctrlG = true;
  }
  EXPECT_EQ(ctrlC, 32781u);
  EXPECT_FALSE(ctrlG);
  EXPECT_EQ(KeySequenceText({FVIRTKEY | FSHIFT, VK_F1, 57669}), "Shift+F1");
  EXPECT_EQ(KeySequenceText({FVIRTKEY | FALT, '1', 33100}), "Alt+1");
  EXPECT_EQ(KeySequenceText({FVIRTKEY | FCONTROL, VK_INSERT, 57634}), "Ctrl+Ins");
  // The print-preview table binds Qt's own Page Down, Page Up and Escape keys.
  auto preview = LoadAcceleratorTable(library, 30997);
  ASSERT_TRUE(preview);
  const QList<QAction*> previewKeys = BuildAccelerators(*preview, &owner, record);
  // This is an ASSERT because the loop below indexes up to 2. The actions come in the order of the
  // bound list.
  ASSERT_EQ(previewKeys.size(), 3);
  const std::pair<int, UINT> bound[] = {{Qt::Key_PageDown, 58114}, {Qt::Key_PageUp, 58115}, {Qt::Key_Escape, 58112}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(previewKeys[i]->shortcut(), QKeySequence(bound[i].first)) << i;
    EXPECT_EQ(previewKeys[i]->property(kCommandProperty).toUInt(), bound[i].second) << i;
  }
}

TEST_F(ResourceLoaderTest, ToolbarButtonsTakeTheirPicturesAndTips) {
  auto t = LoadToolbarTemplate(library, 150);
  ASSERT_TRUE(t);
  const QPixmap strip = LoadResourcePixmap(150);
  // Seven buttons at 28 pixels are 196. The picture index therefore has to skip separators, or the
  // buttons after the first separator would take the wrong picture.
  EXPECT_EQ(strip.width(), 7 * 28);  // one picture per button, none for separators
  QWidget owner;
  QToolBar* bar = BuildToolBar(*t, strip, PostToMainWindow(), &owner);
  int buttons = 0, separators = 0;
  for (QAction* a : bar->actions()) {
    if (a->isSeparator()) {
      ++separators;
      continue;
    }
    ++buttons;
    EXPECT_FALSE(a->icon().isNull());
  }
  EXPECT_EQ(buttons, 7);
  EXPECT_EQ(separators, 2);
  EXPECT_EQ(bar->actions().at(0)->toolTip(), "New Concept");
  EXPECT_EQ(LoadResourceQString(62065), "Illustration Information");
}

TEST_F(ResourceLoaderTest, ConceptFormRendersOffscreen) {
  FrenchInterface french;
  for (const FormLanguage& lang : kFormLanguages) {
    SCOPED_TRACE(lang.library);
    // In force for one round; the object it points to is declared outside the loop and outlives
    // it.
    ScopedLanguageQuestions language(lang.french ? &french : nullptr);
    HINSTANCE module = LoadLibraryA(lang.library);
    ASSERT_NE(module, nullptr);
    {
      // The block puts the former handle back before the library is freed; otherwise the current
      // handle could name an unloaded module. A failed ASSERT inside RenderForm leaves just that
      // function, so the library is still freed.
      ScopedResourceHandle resources(module);
      RenderForm(lang);
    }
    FreeLibrary(module);
  }
}
// The shell's dialogs as they come from the English and French libraries, left as pictures
// beside the form (test-artifacts/dialog-<id>-<language>.png).
TEST_F(ResourceLoaderTest, ShellDialogsRenderInBothLanguages) {
  const char* buildDir = std::getenv("FINOVAR_BUILD_DIR");
  const QString dir = QString(buildDir ? buildDir : ".") + "/test-artifacts";
  QDir().mkpath(dir);
  for (const char* language : {"English", "French"}) {
    HINSTANCE module = LoadLibraryA(language);
    ASSERT_NE(module, nullptr) << language;
    for (UINT id : {100u, 142u, 143u, 145u, 161u, 162u, 226u, 262u, 273u, 2000u}) {
      // The module is passed directly, so the current resource handle is left alone even in the
      // French round.
      HWND d = CreateDialogFromResource(module, id, dialog.GetSafeHwnd());
      ASSERT_NE(d, nullptr) << language << " " << id;
      QWidget* w = WidgetFromHandle(d);
      // grab lays out and draws a widget that has not been shown, so no window has to open on the
      // screen.
      const QPixmap shot = w->grab();
      EXPECT_FALSE(shot.isNull());
      EXPECT_TRUE(shot.save(QString("%1/dialog-%2-%3.png").arg(dir).arg(id).arg(QString(language).toLower())));
      DestroyWindow(d);
    }
    FreeLibrary(module);
  }
}

}  // namespace
