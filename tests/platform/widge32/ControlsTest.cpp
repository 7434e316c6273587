// The outside controls driven offscreen: what each control text accepts and shows, every
// message the program sends with a bound value, the notifications, and the callback.
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "forms/binders/CHButt.h"
#include "forms/binders/CHComb.h"
#include "forms/binders/CHSpin.h"
#include "forms/binders/CHStat.h"
#include "platform/LanguageQuestions.h"
#include "platform/MessageBox.h"
#include "tests/platform/widge32/WidgeFixture.h"

namespace {

struct French : ILanguageQuestions {
  bool IsFrenchOutput() const override { return true; }
  bool IsFrenchUI() const override { return true; }
};

// What a control of each text takes from typed input (no callback: the control's own
// bounds apply) and how it shows the stored value with its default display.
struct TypedCase {
  const char* cls;
  const char* text;
  bool french;
  const char* typed;
  double stored;  // in the bound type, read back as a double
  const char* shown;
};

const TypedCase kTypedCases[] = {
    {"HSpin", "%ns|0;99|", false, "45", 45, "45"},
    {"HSpin", "%ns|0;99|", false, "120", 99, "99"},       // above the bounds: the nearer bound
    {"HSpin", "%ns|0;100|", false, "-3", 0, "0"},
    {"HSpin", "%ns", false, "-250", -250, "-250"},        // no bounds: anything a short holds
    {"HSpin", "%ns", false, "-32768", -32768, "-32768"},  // the whole of a short, both ends
    {"HSpin", "%ns", false, "32767.4", 32767, "32767"},
    {"HSpin", "%ns", false, "32767.6", 0, "0"},           // rounds past a short: refused, nothing stored
    {"HSpin", "%ns|5;15|", false, "4", 5, "5"},
    {"HEdit_SS", "%cd|0.0;10000000.0|", false, "1234567.891", 1234567.891, "$1,234,567.89"},
    {"HEdit_SS", "%cd|0.0;10000000.0|", true, "1234567.891", 1234567.891, "1 234 567.89$"},
    {"HEdit_SS", "%cd|0.0;10000000.0|", false, "20000000", 10000000.0, "$10,000,000.00"},
    {"HEdit_SS", "%cd|0.0|", false, "$2,500", 2500, "$2,500.00"},  // the shown form is accepted
    {"HEdit_SS", "%cd|0.0|", false, "-5", 0, "$0.00"},
    {"HEdit_SS", "%pd|0.0;99.0|", false, "35", 0.35, "35.00%"},    // typed in percent, kept as a fraction
    {"HEdit_SS", "%pd|0.0;99.0|", false, "150", 0.99, "99.00%"},
    {"HEdit_SS", "%pd|0.0|", false, "4.5%", 0.045, "4.50%"},
    {"HEdit_SS", "%pd|-5.00,5.00|", false, "-7", -0.05, "-5.00%"},  // ',' separates the bounds too
    {"HEdit_SS", "%pd|-5.00,5.00|", false, "(2.5)", -0.025, "-2.50%"},
    {"HEdit_SS", "%pd|.03;10|", false, "0.01", 0.0003, "0.03%"},
};

double ReadBound(const char* text, const void* p) {
  if (std::strncmp(text, "%ns", 3) == 0) {
    std::int16_t s;
    std::memcpy(&s, p, 2);
    return s;
  }
  double d;
  std::memcpy(&d, p, 8);
  return d;
}

TEST_F(WidgeTest, EachControlTextTakesAndShowsTypedValues) {
  French french;
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(std::string(c.text) + " typed " + c.typed);
    ScopedLanguageQuestions language(c.french ? &french : nullptr);
    alignas(8) unsigned char value[8] = {};
    HWND h = Make(c.cls, c.text, 1200);
    SendMessage(h, HM_BINDVALUE, 1, reinterpret_cast<LPARAM>(value));
    Type(h, c.typed);
    EXPECT_DOUBLE_EQ(ReadBound(c.text, value), c.stored);
    EXPECT_EQ(Shown(h).toStdString(), c.shown);
    DestroyWindow(h);
  }
}

TEST_F(WidgeTest, SpinsAndEditsTellTheWidthTheirControlTextWrites) {
  struct Case { const char* cls; const char* text; LRESULT width; };
  const Case cases[] = {{"HSpin", "%bb", 1},          {"HSpin", "%ns|0;99|", 2}, {"HSpin", "%nl", 4},
                        {"HSpin", "", 2},             {"HEdit_SS", "%cd|0.0|", 8}, {"HEdit_SS", "%pd", 8},
                        {"HEdit_SS", "%nd", 8},       {"HEdit_SS", "", 8},         {"HEdit_SS", "%ns", 2}};
  for (const Case& c : cases) {
    HWND h = Make(c.cls, c.text, 1200);
    EXPECT_EQ(SendMessage(h, HM_GETVALUEWIDTH, 0, 0), c.width) << c.cls << " " << c.text;
    DestroyWindow(h);
  }
}

TEST_F(WidgeTest, TextThatIsNoNumberIsRefusedWithABeep) {
  MessageBoxRecorder boxes;
  double amount = 12.5;
  HWND h = Make("HEdit_SS", "%cd|0.0|", 1206);
  SendMessage(h, HM_BINDVALUE, 1, reinterpret_cast<LPARAM>(&amount));
  dialog.notes.clear();
  Type(h, "12x");
  EXPECT_EQ(amount, 12.5);
  EXPECT_EQ(Shown(h).toStdString(), "$12.50");
  EXPECT_EQ(boxes.beeps.size(), 1u);
  EXPECT_TRUE(std::none_of(dialog.notes.begin(), dialog.notes.end(),
                           [](const Notification& n) { return n.code == HN_CHANGED; }));
}

// Display masks as the field binders send them (WM_USER+103), with the colour of the
// section the value falls in.
struct MaskCase {
  const char* cls;
  const char* text;
  const char* mask;
  double value;
  const char* shown;
  COLORREF colour;
};

const MaskCase kMaskCases[] = {
    {"HSpin", "%ns|0;99|", "[black]*#0;[Red]-*#0", 45, "45", 0x000000},
    {"HSpin", "%ns", "[black]*#0;[Red]-*#0", -5, "-5", 0x0000FF},
    {"HEdit_SS", "%cd|0.0|", "[White]$*,##0.00;[Red]-$*,##0.00", 1500, "$1,500.00", 0xFFFFFF},
    {"HEdit_SS", "%cd|0.0|", "[White]$*,##0.00;[Red]-$*,##0.00", -1500, "-$1,500.00", 0x0000FF},
    {"HEdit_SS", "%cd|0.0|", "[White]$*,##0;[Red]-$*,##0", 999.6, "$1,000", 0xFFFFFF},
    {"HEdit_SS", "%cd|0.0|", "[White]*,##0.00$;[Red]-*,##0.00$", 1234.5, "1,234.50$", 0xFFFFFF},
    {"HEdit_SS", "%pd|0.0|", "[white]*,##0.00%;[red]-*,##0.00%", 0.0525, "5.25%", 0xFFFFFF},
    {"HEdit_SS", "%pd|-5.00,5.00|", "[white]*,##0.00%;[red]-*,##0.00%", -0.0125, "-1.25%", 0x0000FF},
    {"HEdit_SS", "%nd", "[white]*,##0.0;[red]-*,##0.0", 1234.56, "1,234.6", 0xFFFFFF},
    {"HSpin", "%bb", "[White]Yes;[White]No", 1, "Yes", 0xFFFFFF},
    {"HSpin", "%bb", "[Black]Oui;[Black]Non", 0, "Non", 0x000000},
};

void Store(const char* text, void* p, double v) {
  if (std::strncmp(text, "%ns", 3) == 0) {
    auto s = static_cast<std::int16_t>(v);
    std::memcpy(p, &s, 2);
  } else if (std::strncmp(text, "%bb", 3) == 0) {
    auto b = static_cast<BYTE>(v);
    std::memcpy(p, &b, 1);
  } else {
    std::memcpy(p, &v, 8);
  }
}

TEST_F(WidgeTest, DisplayMasksShowTheValueInItsSectionsColour) {
  for (const MaskCase& c : kMaskCases) {
    SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.value));
    alignas(8) unsigned char value[8] = {};
    Store(c.text, value, c.value);
    HWND h = Make(c.cls, c.text, 1210);
    SendMessage(h, HM_SETFORMAT, 1, reinterpret_cast<LPARAM>(c.mask));
    SendMessage(h, HM_BINDVALUE, 1, reinterpret_cast<LPARAM>(value));
    EXPECT_EQ(Shown(h).toStdString(), c.shown);
    const QColor text = Line(h)->palette().color(QPalette::Text);
    EXPECT_EQ(FromQColor(text), c.colour);
    DestroyWindow(h);
  }
}

TEST_F(WidgeTest, ValueMessagesWorkOnTheBoundMemory) {
  std::int16_t age = 30;
  HWND h = Make("HSpin", "%ns|0;99|", 1203);
  // +112 binds and shows; +111 answers the address.
  SendMessage(h, HM_BINDVALUE, 1, reinterpret_cast<LPARAM>(&age));
  EXPECT_EQ(Shown(h), "30");
  EXPECT_EQ(SendMessage(h, HM_GETVALUEPTR), reinterpret_cast<LRESULT>(&age));
  // +53 redisplays what the program wrote behind the control's back.
  age = 61;
  EXPECT_EQ(Shown(h), "30");
  SendMessage(h, HM_REFRESH, 0, 1);
  EXPECT_EQ(Shown(h), "61");
  // +103 replaces the mask; +107 sets the text colours by index.
  SendMessage(h, HM_SETFORMAT, 1, reinterpret_cast<LPARAM>("[black]*#0 yrs;[Red]-*#0 yrs"));
  EXPECT_EQ(Shown(h), "61 yrs");
  SendMessage(h, HM_SETTEXTCOLOR, 0, 0x00FFFFFF);
  SendMessage(h, HM_SETTEXTCOLOR, 1, 0x000000FF);
  EXPECT_EQ(SendMessage(h, HM_GETCOLOR, 0), 0x00FFFFFF);
  EXPECT_EQ(SendMessage(h, HM_GETCOLOR, 1), 0x000000FF);
  EXPECT_EQ(FromQColor(Line(h)->palette().color(QPalette::Text)), 0x00FFFFFFu);
  // +101 sets the background brush and answers the previous one.
  HBRUSH navy = CreateSolidBrush(0x00800000);
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(SendMessage(h, HM_SETBKBRUSH, reinterpret_cast<WPARAM>(navy), 0), 0);
  EXPECT_EQ(SendMessage(h, HM_SETBKBRUSH, reinterpret_cast<WPARAM>(face), 0), reinterpret_cast<LRESULT>(navy));
  EXPECT_EQ(SendMessage(h, HM_GETCOLOR, 2), static_cast<LRESULT>(GetSysColor(COLOR_BTNFACE)));
  // Arrows step within the bounds and store through the same path as typing.
  age = 99;
  SendMessage(h, HM_REFRESH, 0, 1);
  auto* box = dynamic_cast<QAbstractSpinBox*>(WidgetFromHandle(h));
  box->stepBy(1);
  EXPECT_EQ(age, 99);
  box->stepBy(-1);
  EXPECT_EQ(age, 98);
  DestroyWindow(h);
  DeleteBrush(navy);
  DeleteBrush(face);
}

TEST_F(WidgeTest, SpinAndEditNotifyFocusChangesAndArrows) {
  std::int16_t years = 10;
  HWND h = Make("HSpin", "%ns|0;100|", 1208);
  SendMessage(h, HM_BINDVALUE, 1, reinterpret_cast<LPARAM>(&years));
  dialog.notes.clear();
  WidgetFromHandle(h)->setFocus();
  QApplication::processEvents();
  Type(h, "12");
  auto* box = dynamic_cast<QAbstractSpinBox*>(WidgetFromHandle(h));
  box->stepBy(1);
  box->stepBy(-1);
  const std::vector<Notification> expected = {
      {1208, HN_SETFOCUS}, {1208, HN_CHANGED},                      // focus, then the typed 12
      {1208, HN_CHANGED},  {1208, HN_SPINUP},                       // 13
      {1208, HN_CHANGED},  {1208, HN_SPINDOWN},                     // 12
  };
  EXPECT_EQ(dialog.notes, expected);
  EXPECT_EQ(years, 12);
}

// The validation callback: (control window, control id, address of the candidate).
struct CallbackLog {
  static inline std::vector<std::pair<UINT, double>> calls;
  static inline int answer = 0;
  static inline bool clampToRange = false;  // move a short to 0..99 before refusing
};

int RecordingCallback(HWND control, UINT id, void* value) {
  EXPECT_TRUE(IsWindow(control));
  EXPECT_EQ(static_cast<UINT>(GetDlgCtrlID(control)), id);
  if (id == 1203) {
    auto* age = static_cast<std::int16_t*>(value);
    CallbackLog::calls.emplace_back(id, *age);
    if (CallbackLog::clampToRange && (*age < 0 || *age > 99)) {
      *age = *age < 0 ? 0 : 99;
      return 1;
    }
  } else {
    CallbackLog::calls.emplace_back(id, *static_cast<double*>(value));
  }
  return CallbackLog::answer;
}

TEST_F(WidgeTest, CallbackIsAskedBeforeAValueIsTakenAndARefusalStoresNothing) {
  CallbackLog::calls.clear();
  CallbackLog::answer = 0;
  CallbackLog::clampToRange = false;
  double amount = 100.0;
  HWND h = Make("HEdit_SS", "%cd|0.0|", 1206);
  SendMessage(h, HM_BINDVALUE, 1, reinterpret_cast<LPARAM>(&amount));
  SendMessage(h, HM_SETVALIDATION, 0, reinterpret_cast<LPARAM>(&RecordingCallback));

  Type(h, "250");  // accepted
  EXPECT_EQ(amount, 250.0);
  CallbackLog::answer = 1;
  dialog.notes.clear();
  Type(h, "0.5");  // refused: memory keeps 250, no change notification
  EXPECT_EQ(amount, 250.0);
  EXPECT_TRUE(dialog.notes.empty() || dialog.notes.back().code != HN_CHANGED);
  Type(h, "$250.00");  // the stored value again: nothing to ask
  const std::vector<std::pair<UINT, double>> expected = {{1206, 250.0}, {1206, 0.5}};
  EXPECT_EQ(CallbackLog::calls, expected);
  // Escape shows the stored value again.
  Type(h, "7");
  QTest::keyClick(WidgetFromHandle(h), Qt::Key_Escape);
  EXPECT_EQ(Shown(h).toStdString(), "$250.00");
}

TEST_F(WidgeTest, AValueTheCallbackLetsThroughStillKeepsToTheControlsBounds) {
  CallbackLog::calls.clear();
  CallbackLog::answer = 0;
  CallbackLog::clampToRange = false;
  double spread = 0.0;
  HWND h = Make("HEdit_SS", "%pd|-5.00,5.00|", 1212);
  SendMessage(h, HM_BINDVALUE, 1, reinterpret_cast<LPARAM>(&spread));
  SendMessage(h, HM_SETVALIDATION, 0, reinterpret_cast<LPARAM>(&RecordingCallback));
  Type(h, "7");
  EXPECT_DOUBLE_EQ(spread, 0.05);
  ASSERT_EQ(CallbackLog::calls.size(), 2u);  // 7% as typed, then the bound 5% that is stored
  EXPECT_DOUBLE_EQ(CallbackLog::calls[0].second, 0.07);
  EXPECT_DOUBLE_EQ(CallbackLog::calls[1].second, 0.05);
  EXPECT_EQ(Shown(h).toStdString(), "5.00%");
}

TEST_F(WidgeTest, ACallbackThatMovesTheValueToTheBoundShowsTheBoundWithoutStoringIt) {
  CallbackLog::calls.clear();
  CallbackLog::answer = 0;
  CallbackLog::clampToRange = true;
  std::int16_t age = 40;
  // No control bounds: the callback alone keeps the range (as the concept views do).
  HWND h = Make("HSpin", "%ns", 1203);
  SendMessage(h, HM_BINDVALUE, 1, reinterpret_cast<LPARAM>(&age));
  SendMessage(h, HM_SETVALIDATION, 0, reinterpret_cast<LPARAM>(&RecordingCallback));
  Type(h, "120");
  EXPECT_EQ(age, 40);         // refused: not stored
  EXPECT_EQ(Shown(h), "99");  // the field shows where the callback moved it
  // Confirming again offers the moved value, which is now in range.
  QTest::keyClick(WidgetFromHandle(h), Qt::Key_Return);
  EXPECT_EQ(age, 99);
  const std::vector<std::pair<UINT, double>> expected = {{1203, 120}, {1203, 99}};
  EXPECT_EQ(CallbackLog::calls, expected);
  CallbackLog::clampToRange = false;
}

// The owner of a yes/no spin toggles the byte on an arrow and tells the control (+53, +56),
// as the two-state spin wrapper does.
class TogglingOwner : public CHSpin {
 public:
  std::vector<UINT> seen;

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    const UINT code = HIWORD(wParam);
    seen.push_back(code);
    if (message == WM_COMMAND && (code == HN_SPINUP || code == HN_SPINDOWN)) {
      auto* b = static_cast<BYTE*>(GetValuePtr());
      *b ^= 1;
      Refresh(0, 1);
      CommitValue();
      return TRUE;
    }
    if (message == WM_COMMAND && code == HN_CHANGED) CommitValue();  // what the binder does
    return CHSpin::OnChildNotify(message, wParam, lParam, result);
  }
};

TEST_F(WidgeTest, YesNoSpinLeavesTogglingToItsOwnerAndAnnouncesEachChange) {
  CallbackLog::calls.clear();
  BYTE flag = 0;
  HWND h = Make("HSpin", "%bb", 1209);
  TogglingOwner owner;
  ASSERT_TRUE(owner.SubclassDlgItem(&dialog, 1209));
  owner.SetMask("[White]Yes;[White]No");
  owner.BindValue(&flag);
  EXPECT_EQ(Shown(h), "No");
  auto* box = dynamic_cast<QAbstractSpinBox*>(WidgetFromHandle(h));
  box->stepBy(1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(Shown(h), "Yes");
  box->stepBy(-1);  // either arrow flips the value
  EXPECT_EQ(flag, 0);
  const std::vector<UINT> expected = {HN_SPINUP, HN_CHANGED, HN_SPINDOWN, HN_CHANGED};
  EXPECT_EQ(owner.seen, expected);
  // A refusing callback undoes the owner's toggle.
  CallbackLog::answer = 1;
  owner.SetValidation(&RecordingCallback);
  box->stepBy(1);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(Shown(h), "No");
  // The control keeps the byte its owner wrote, and a refusal gives back the byte it had.
  flag = 2;
  box->stepBy(1);
  EXPECT_EQ(flag, 2);
  CallbackLog::answer = 0;
  box->stepBy(1);
  EXPECT_EQ(flag, 3);
  owner.Detach();
}

TEST_F(WidgeTest, ListMessagesAndNotifications) {
  HWND h = Make("HComb", "%84%ss%nbHComb", 1212, 120);
  CHComb list;
  ASSERT_TRUE(list.SubclassDlgItem(&dialog, 1212));
  BYTE items[3] = {0, 1, 2};
  list.AddItem("Equal", &items[0]);
  list.AddItem("Proportional", &items[1]);
  list.AddItem("Fixed", &items[2]);
  BYTE choice = 1;
  list.BindValue(&choice);
  auto* combo = dynamic_cast<QComboBox*>(WidgetFromHandle(h));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentText(), "Proportional");
  EXPECT_EQ(list.GetValuePtr(), &choice);
  // +186 takes the value from an address, +211 selects by index, +53 redisplays.
  BYTE two = 2;
  list.SetValueFrom(&two);
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(combo->currentIndex(), 2);
  list.SetCurSel(0);
  EXPECT_EQ(choice, 0);
  EXPECT_EQ(combo->currentIndex(), 0);
  choice = 1;
  list.Refresh(1);
  EXPECT_EQ(combo->currentIndex(), 1);
  list.SetFormat("%84%ss%nb[white]");
  list.SetTextColor(0x00FFFFFF, 0);
  EXPECT_EQ(list.SendMessage(HM_GETCOLOR, 0), 0x00FFFFFF);
  // The user's choice is stored, then announced (1); focus is 4.
  dialog.notes.clear();
  combo->setFocus();
  QApplication::processEvents();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(choice, 2);
  const std::vector<Notification> expected = {{1212, HN_LIST_SETFOCUS}, {1212, HN_LIST_SELCHANGE}};
  EXPECT_EQ(dialog.notes, expected);
  list.Detach();
}

TEST_F(WidgeTest, StaticTextsColoursAndPictures) {
  struct Case {
    const char* text;
    const char* shown;
    LRESULT fg, bg;
  };
  const Case cases[] = {
      {"[0,0,255];", "", 0x00FF0000, -1},
      {"[Black]", "", 0x00000000, -1},
      {"[Gray]", "", 0x00808080, -1},
      {"[];[192,192,192];OK1", "", -1, 0x00C0C0C0},
      {"FINOVAR^Version 4", "FINOVAR\nVersion 4", -1, -1},  // '^' breaks the line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    HWND h = Make("HStat", c.text, 1300);
    auto* label = dynamic_cast<QLabel*>(WidgetFromHandle(h));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), c.shown);
    EXPECT_EQ(SendMessage(h, HM_GETCOLOR, 0), c.fg);
    EXPECT_EQ(SendMessage(h, HM_GETCOLOR, 2), c.bg);
    EXPECT_EQ(GetWindowTextString(h), c.text);
    DestroyWindow(h);
  }
  HWND h = Make("HStat", "[Black]", 1303);
  CHStat label;
  ASSERT_TRUE(label.SubclassDlgItem(&dialog, 1303));
  label.SetWindowText("Age:");  // a plain text keeps the colours
  EXPECT_EQ(dynamic_cast<QLabel*>(WidgetFromHandle(h))->text(), "Age:");
  EXPECT_EQ(label.SendMessage(HM_GETCOLOR, 0), 0);
  CBitmap one, two;
  one.Attach(CreateBitmapFromData({PictureFormat::Svg, {}, 4, 4}));
  two.Attach(CreateBitmapFromData({PictureFormat::Svg, {}, 4, 4}));
  EXPECT_EQ(label.SetPicture(&one, 0, 0), nullptr);
  EXPECT_EQ(label.SetPicture(&two, 1, 2), &one);  // the previous picture, as its object
  EXPECT_EQ(label.SendMessage(HM_GETPICTURE), reinterpret_cast<LRESULT>(two.GetSafeHandle()));
  label.Detach();
}

TEST_F(WidgeTest, ButtonCaptionStatePicturesAndNotifications) {
  HWND h = Make("HButt", "441;OK;OK1:OK2", 1);
  auto* button = dynamic_cast<QPushButton*>(WidgetFromHandle(h));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "OK");
  CBitmap normal, grey;
  normal.Attach(CreateBitmapFromData({PictureFormat::Svg, {}, 4, 4}));
  grey.Attach(CreateBitmapFromData({PictureFormat::Svg, {}, 4, 4}));
  CHButt wrapper;
  ASSERT_TRUE(wrapper.SubclassDlgItem(&dialog, 1));
  EXPECT_EQ(wrapper.SetStateBitmap(&normal, 0, 0), nullptr);
  EXPECT_EQ(wrapper.SetStateBitmap(&grey, 0, 1), nullptr);
  EXPECT_EQ(wrapper.SetStateBitmap(&normal, 0, 1), &grey);
  wrapper.SetWindowText("Cancel");
  EXPECT_EQ(button->text(), "Cancel");
  dialog.notes.clear();
  QTest::mouseClick(button, Qt::LeftButton);
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(button, &enter);
  const std::vector<Notification> expected = {{1, HN_BUTTON_CLICKED}, {1, HN_BUTTON_PROMPT}};
  EXPECT_EQ(dialog.notes, expected);
  wrapper.Detach();
}

// An arrow at the end of what the bound type holds stays there: a spin without bounds
// never wraps a short or a long round to the other sign.
TEST_F(WidgeTest, ArrowsStopAtTheLimitsOfTheBoundType) {
  struct ArrowCase {
    const char* text;
    std::int32_t start;
    int steps;
    std::int32_t stored;
  };
  const ArrowCase kCases[] = {
      {"%ns", 32767, 1, 32767},    {"%ns", -32768, -1, -32768}, {"%ns", 32766, 1, 32767},
      {"%nl", 2147483647, 1, 2147483647}, {"%nl", -2147483647 - 1, -1, -2147483647 - 1},
      {"%nl", 40000, 1, 40001},
  };
  for (const ArrowCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.start));
    const bool isShort = std::strcmp(c.text, "%ns") == 0;
    std::int16_t s = static_cast<std::int16_t>(c.start);
    std::int32_t l = c.start;
    void* bound = isShort ? static_cast<void*>(&s) : static_cast<void*>(&l);
    HWND h = Make("HSpin", c.text, 1212);
    SendMessage(h, HM_BINDVALUE, 1, reinterpret_cast<LPARAM>(bound));
    dynamic_cast<QAbstractSpinBox*>(WidgetFromHandle(h))->stepBy(c.steps);
    EXPECT_EQ(isShort ? s : l, c.stored);
    DestroyWindow(h);
  }
}

}  // namespace
