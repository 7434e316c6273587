// The outside control library on Qt widgets: "HSpin" and "HEdit_SS" (a value bound by
// address, shown through a display mask), "HComb" (an item index byte), "HStat" (a text or
// a picture in colours) and "HButt" (a push button with state pictures).
//
// A value control never writes its bound memory without asking the validation callback
// first, and never stores a value outside the bounds of its control text. Typed values
// go to the callback as typed (it reports a range its own way); one it accepts beyond the
// bounds is moved to the nearer bound and offered again. A refused typed value is not stored: the control keeps showing the candidate as
// the callback left it (moved to the nearer bound, say) and keeps the focus, and offers it
// again when the user confirms or leaves the field; Escape or a refresh shows the stored
// value again. A yes/no spin leaves the toggling to its owner: its arrows only notify, and
// WM_USER+56 tells it the owner changed the value, which it then validates and announces.
#include "platform/widge32/Widge32.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/LanguageQuestions.h"
#include "platform/win/GdiHandles.h"
#include "platform/MessageBox.h"
#include "platform/OrdinalExports.h"
#include "platform/qt/QtWindows.h"
#include "platform/widge32/ControlFormat.h"

using widge::ValueKind;

namespace {

bool FrenchUI() { return GetLanguageQuestions().IsFrenchUI(); }

void ApplyColours(QWidget* w, std::optional<COLORREF> text, HBRUSH brush) {
  QPalette pal = w->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (text) {
      pal.setColor(group, QPalette::Text, ToQColor(*text));
      pal.setColor(group, QPalette::WindowText, ToQColor(*text));
      pal.setColor(group, QPalette::ButtonText, ToQColor(*text));
    }
    if (brush) {
      pal.setBrush(group, QPalette::Base, BrushFromHandle(brush));
      pal.setBrush(group, QPalette::Window, BrushFromHandle(brush));
      pal.setBrush(group, QPalette::Button, BrushFromHandle(brush));
    }
  }
  w->setPalette(pal);
}

// The colours a value control or a list keeps: text colours by index (0 normal, 1
// negative) and the background brush, set and read by message.
struct ControlColours {
  std::optional<COLORREF> text[2];
  HBRUSH brush = nullptr;

  // Answers WM_USER+107, +101 and the colour query; false for any other message.
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
      case HM_SETTEXTCOLOR:
        text[wParam ? 1 : 0] = static_cast<COLORREF>(lParam);
        *result = 0;
        return true;
      case HM_SETBKBRUSH:
        *result = reinterpret_cast<LRESULT>(brush);
        brush = reinterpret_cast<HBRUSH>(wParam);
        return true;
      case HM_GETCOLOR:
        if (wParam == 2) *result = brush && GetBrushInfo(brush) ? static_cast<LRESULT>(GetBrushInfo(brush)->colour) : -1;
        else *result = text[wParam ? 1 : 0] ? static_cast<LRESULT>(*text[wParam ? 1 : 0]) : -1;
        return true;
      default:
        return false;
    }
  }
};

// --- HSpin and HEdit_SS --------------------------------------------------------------

class HValueControl : public QAbstractSpinBox {
 public:
  HValueControl(const std::string& text, bool spin) : m_spin(spin) {
    m_spec = widge::ParseControlText(text, spin ? ValueKind::Short : ValueKind::Number);
    m_mask = widge::DefaultMask(m_spec.kind, FrenchUI());
    setButtonSymbols(spin ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    setAlignment(m_spec.kind == ValueKind::YesNo ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    lineEdit()->setReadOnly(m_spec.kind == ValueKind::YesNo);
    setKeyboardTracking(false);
    setFrame(true);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { CommitTyped(); });
  }

  void SetHandle(HWND hwnd) {
    m_hwnd = hwnd;
    Display();
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT coloured = 0;
    if (m_colours.Handle(message, wParam, lParam, &coloured)) {
      if (message != HM_GETCOLOR) Display();
      return coloured;
    }
    switch (message) {
      case HM_BINDVALUE:
        m_bound = reinterpret_cast<void*>(lParam);
        m_pending = false;
        Display();
        return 0;
      case HM_GETVALUEPTR:
        return reinterpret_cast<LRESULT>(m_bound);
      case HM_GETVALUEWIDTH:
        return static_cast<LRESULT>(Width());
      case HM_SETVALIDATION:
        m_callback = reinterpret_cast<HVALIDATEPROC>(lParam);
        return 0;
      case HM_REFRESH:
        m_pending = false;
        Display();
        return 0;
      case HM_SETFORMAT:
        m_mask = lParam ? widge::ParseMask(reinterpret_cast<const char*>(lParam)) : widge::DefaultMask(m_spec.kind, FrenchUI());
        // A mask names its colours; they hold until WM_USER+107 says otherwise.
        if (!m_mask.sections.empty()) {
          if (m_mask.sections[0].colour) m_colours.text[0] = m_mask.sections[0].colour;
          if (m_mask.sections.size() > 1 && m_mask.sections[1].colour) m_colours.text[1] = m_mask.sections[1].colour;
        }
        Display();
        return 0;
      case HM_COMMITVALUE:
        if (m_spec.kind == ValueKind::YesNo) CommitOwnerChange();
        else CommitTyped();
        return 0;
      case WM_SETTEXT: {
        // Typing by message: the text goes through the same path as the keyboard.
        lineEdit()->setText(FromAnsi(lParam ? reinterpret_cast<const char*>(lParam) : ""));
        CommitTyped();
        return TRUE;
      }
      case WM_GETTEXT:
      case WM_GETTEXTLENGTH:
        return AnswerGetText(ToAnsi(lineEdit()->text()), message, wParam, lParam);
      default:
        return DefWindowProc(m_hwnd, message, wParam, lParam);
    }
  }

  void stepBy(int steps) override {
    if (!m_hwnd || steps == 0) return;
    const UINT arrow = steps > 0 ? HN_SPINUP : HN_SPINDOWN;
    if (m_spec.kind == ValueKind::YesNo) {
      NotifyParent(m_hwnd, arrow);
      return;
    }
    // An arrow at the end of what the bound type holds stays there rather than wrapping.
    double candidate = std::clamp(Read() + steps, Lowest(), Highest());
    candidate = Clamp(candidate);
    if (candidate != Read()) {
      m_pending = false;
      Offer(candidate, false);
    }
    NotifyParent(m_hwnd, arrow);
  }

 protected:
  StepEnabled stepEnabled() const override {
    if (!m_spin || !isEnabled()) return StepNone;
    if (m_spec.kind == ValueKind::YesNo) return StepUpEnabled | StepDownEnabled;
    StepEnabled e = StepNone;
    const double v = Read();
    if (!m_spec.hi || Displayed(v) < *m_spec.hi) e |= StepUpEnabled;
    if (!m_spec.lo || Displayed(v) > *m_spec.lo) e |= StepDownEnabled;
    return e;
  }

  void focusInEvent(QFocusEvent* e) override {
    QAbstractSpinBox::focusInEvent(e);
    if (m_hwnd) NotifyParent(m_hwnd, HN_SETFOCUS);
  }

  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape) {
      m_pending = false;
      Display();
      return;
    }
    QAbstractSpinBox::keyPressEvent(e);
  }

 private:
  // Percent bounds are in percent; the bound value is a fraction.
  double Displayed(double v) const { return m_spec.kind == ValueKind::Percent ? v * 100.0 : v; }
  double Stored(double v) const { return m_spec.kind == ValueKind::Percent ? v / 100.0 : v; }

  double Clamp(double v) const {
    if (m_spec.lo && Displayed(v) < *m_spec.lo) return Stored(*m_spec.lo);
    if (m_spec.hi && Displayed(v) > *m_spec.hi) return Stored(*m_spec.hi);
    return v;
  }

  void* Target() { return m_bound ? m_bound : static_cast<void*>(&m_local); }
  const void* Target() const { return m_bound ? m_bound : static_cast<const void*>(&m_local); }

  double Read() const {
    const void* p = Target();
    switch (m_spec.kind) {
      case ValueKind::YesNo: { BYTE b; std::memcpy(&b, p, 1); return b; }
      case ValueKind::Short: { std::int16_t s; std::memcpy(&s, p, 2); return s; }
      case ValueKind::Long: { std::int32_t l; std::memcpy(&l, p, 4); return l; }
      default: { double d; std::memcpy(&d, p, 8); return d; }
    }
  }

  // The candidate in the bound type, as the callback receives it.
  union Candidate {
    BYTE b;
    std::int16_t s;
    std::int32_t l;
    double d;
  };
  Candidate Make(double v) const {
    Candidate c{};
    switch (m_spec.kind) {
      case ValueKind::YesNo: c.b = v != 0.0 ? 1 : 0; break;
      case ValueKind::Short: c.s = static_cast<std::int16_t>(std::lround(v)); break;
      case ValueKind::Long: c.l = static_cast<std::int32_t>(std::lround(v)); break;
      default: c.d = v; break;
    }
    return c;
  }
  double Value(const Candidate& c) const {
    switch (m_spec.kind) {
      case ValueKind::YesNo: return c.b;
      case ValueKind::Short: return c.s;
      case ValueKind::Long: return c.l;
      default: return c.d;
    }
  }
  std::size_t Width() const {
    switch (m_spec.kind) {
      case ValueKind::YesNo: return 1;
      case ValueKind::Short: return 2;
      case ValueKind::Long: return 4;
      default: return 8;
    }
  }
  double Lowest() const {
    switch (m_spec.kind) {
      case ValueKind::Short: return std::numeric_limits<std::int16_t>::min();
      case ValueKind::Long: return std::numeric_limits<std::int32_t>::min();
      default: return -std::numeric_limits<double>::max();
    }
  }
  double Highest() const {
    switch (m_spec.kind) {
      case ValueKind::Short: return std::numeric_limits<std::int16_t>::max();
      case ValueKind::Long: return std::numeric_limits<std::int32_t>::max();
      default: return std::numeric_limits<double>::max();
    }
  }
  // Whether the value, rounded as it is stored, fits the bound type.
  bool Representable(double v) const {
    const double stored = m_spec.kind == ValueKind::Short || m_spec.kind == ValueKind::Long ? std::round(v) : v;
    return stored >= Lowest() && stored <= Highest();
  }

  void Show(double v) {
    const widge::Shown shown = widge::FormatValue(m_mask, m_spec.kind, v);
    lineEdit()->setText(FromAnsi(shown.text));
    m_shownText = lineEdit()->text();
    std::optional<COLORREF> colour = m_colours.text[shown.negative ? 1 : 0];
    if (!colour) colour = shown.colour;
    ApplyColours(this, colour, m_colours.brush);
  }

  void Display() { Show(Read()); }

  // Asks the callback; stores and announces an accepted value. Returns the candidate as
  // the callback left it, and whether it was taken.
  bool Offer(double value, bool keepRefused) {
    Candidate c = Make(value);
    if (m_callback && m_hwnd) {
      int refused = m_callback(m_hwnd, static_cast<UINT>(GetDlgCtrlID(m_hwnd)), &c);
      // A value the callback lets through still keeps to the control's own bounds: the
      // nearer bound is offered in its place, so the callback always sees what is stored.
      if (refused == 0 && Value(Make(Clamp(Value(c)))) != Value(c)) {
        c = Make(Clamp(Value(c)));
        refused = m_callback(m_hwnd, static_cast<UINT>(GetDlgCtrlID(m_hwnd)), &c);
      }
      if (refused != 0) {
        if (keepRefused) {
          m_pending = true;
          Show(Value(c));
          setFocus(Qt::OtherFocusReason);
        } else {
          Display();
        }
        return false;
      }
    }
    std::memcpy(Target(), &c, Width());
    m_pending = false;
    Display();
    if (m_hwnd) NotifyParent(m_hwnd, HN_CHANGED);
    return true;
  }

  void CommitTyped() {
    if (m_committing || m_spec.kind == ValueKind::YesNo) return;
    m_committing = true;
    const QString text = lineEdit()->text();
    if (text != m_shownText || m_pending) {
      std::optional<double> typed = widge::ParseTyped(m_mask, m_spec.kind, ToAnsi(text));
      if (!typed || !Representable(*typed)) {
        MessageBeep(MB_OK);
        m_pending = false;
        Display();
      } else {
        double v = *typed;
        if (!m_callback) v = Clamp(v);
        if (Value(Make(v)) == Read()) {
          m_pending = false;  // back to what is stored: nothing to ask
          Display();
        } else {
          Offer(v, true);
        }
      }
    }
    m_committing = false;
  }

  void CommitOwnerChange() {
    if (m_announcing) return;  // the owner's own WM_USER+56 after our notification
    m_announcing = true;
    // The byte as the owner left it: its toggle flips bit 0 and keeps the others.
    Candidate c{};
    std::memcpy(&c.b, Target(), 1);
    int refused = 0;
    if (m_callback && m_hwnd) refused = m_callback(m_hwnd, static_cast<UINT>(GetDlgCtrlID(m_hwnd)), &c);
    if (refused != 0) {
      // Not stored: the toggle the owner made is undone.
      BYTE back;
      std::memcpy(&back, Target(), 1);
      back = static_cast<BYTE>(back ^ 1);
      std::memcpy(Target(), &back, 1);
      Display();
    } else {
      std::memcpy(Target(), &c, 1);
      Display();
      if (m_hwnd) NotifyParent(m_hwnd, HN_CHANGED);
    }
    m_announcing = false;
  }

  HWND m_hwnd = nullptr;
  bool m_spin;
  widge::ControlSpec m_spec;
  widge::DisplayMask m_mask;
  void* m_bound = nullptr;
  double m_local = 0.0;  // the value while nothing is bound
  HVALIDATEPROC m_callback = nullptr;
  ControlColours m_colours;
  QString m_shownText;
  bool m_pending = false;
  bool m_committing = false;
  bool m_announcing = false;
};

// --- HComb ---------------------------------------------------------------------------

class HList : public QComboBox {
 public:
  explicit HList(const std::string& text) {
    ApplyFormat(text);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
      if (index < 0 || index > 255) return;
      const BYTE b = static_cast<BYTE>(index);
      std::memcpy(Target(), &b, 1);
      if (m_hwnd) NotifyParent(m_hwnd, HN_LIST_SELCHANGE);
    });
  }
  void SetHandle(HWND hwnd) { m_hwnd = hwnd; }

  int AddItem(const char* text, void* data) {
    addItem(FromAnsi(text ? text : ""));
    m_data.push_back(data);
    Display();
    return count() - 1;
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT coloured = 0;
    if (m_colours.Handle(message, wParam, lParam, &coloured)) {
      if (message != HM_GETCOLOR) Display();
      return coloured;
    }
    switch (message) {
      case HM_LIST_BINDVALUE:
        m_bound = reinterpret_cast<BYTE*>(lParam);
        Display();
        return 0;
      case HM_LIST_GETVALUEPTR:
        return reinterpret_cast<LRESULT>(m_bound);
      case HM_LIST_SETVALUEFROM:
        if (lParam) {
          BYTE b;
          std::memcpy(&b, reinterpret_cast<const void*>(lParam), 1);
          std::memcpy(Target(), &b, 1);
        }
        Display();
        return 0;
      case HM_LIST_SETCURSEL:
        if (static_cast<int>(wParam) < count()) {
          const BYTE b = static_cast<BYTE>(wParam);
          std::memcpy(Target(), &b, 1);
        }
        Display();
        return 0;
      case HM_REFRESH:
        Display();
        return 0;
      case HM_SETFORMAT:
        ApplyFormat(lParam ? reinterpret_cast<const char*>(lParam) : "");
        Display();
        return 0;
      case CB_GETCOUNT:
        return count();
      case CB_GETCURSEL:
        return currentIndex();
      case WM_GETTEXT:
      case WM_GETTEXTLENGTH:
        return AnswerGetText(ToAnsi(currentText()), message, wParam, lParam);
      default:
        return DefWindowProc(m_hwnd, message, wParam, lParam);
    }
  }

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QComboBox::focusInEvent(e);
    if (m_hwnd) NotifyParent(m_hwnd, HN_LIST_SETFOCUS);
  }

 private:
  BYTE* Target() { return m_bound ? m_bound : &m_local; }
  void ApplyFormat(const std::string& text) {
    const widge::ListFormat f = widge::ParseListFormat(text);
    if (f.colour) m_colours.text[0] = f.colour;
    if (f.dropHeight > 0) {
      const int row = std::max(1, fontMetrics().height() + 2);
      setMaxVisibleItems(std::max(1, f.dropHeight / row));
    }
  }
  void Display() {
    const int index = *Target();
    const QSignalBlocker block(this);
    setCurrentIndex(index < count() ? index : -1);
    ApplyColours(this, m_colours.text[0], m_colours.brush);
  }

  HWND m_hwnd = nullptr;
  BYTE* m_bound = nullptr;
  BYTE m_local = 0;
  std::vector<void*> m_data;
  ControlColours m_colours;
};

// --- HStat ---------------------------------------------------------------------------

class HStatic : public QLabel {
 public:
  explicit HStatic(const std::string& text) { SetText(text); }
  void SetHandle(HWND hwnd) { m_hwnd = hwnd; }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_SETTEXT:
        SetText(lParam ? reinterpret_cast<const char*>(lParam) : "");
        return TRUE;
      case WM_GETTEXT:
      case WM_GETTEXTLENGTH:
        return AnswerGetText(m_text, message, wParam, lParam);
      case HM_SETPICTURE: {
        HBITMAP previous = m_picture;
        m_picture = reinterpret_cast<HBITMAP>(wParam);
        m_pictureWords = static_cast<DWORD>(lParam);
        update();
        return reinterpret_cast<LRESULT>(previous);
      }
      case HM_GETPICTURE:
        return reinterpret_cast<LRESULT>(m_picture);
      case HM_GETCOLOR:
        if (wParam == 2) return m_spec.background ? static_cast<LRESULT>(*m_spec.background) : -1;
        return m_spec.foreground ? static_cast<LRESULT>(*m_spec.foreground) : -1;
      default:
        return DefWindowProc(m_hwnd, message, wParam, lParam);
    }
  }

 protected:
  // A pane of several lines wraps its text; a one-line label keeps its line.
  void resizeEvent(QResizeEvent* e) override {
    setWordWrap(height() >= 2 * fontMetrics().height());
    QLabel::resizeEvent(e);
  }

  void paintEvent(QPaintEvent* e) override {
    if (!m_picture) {
      QLabel::paintEvent(e);
      return;
    }
    QPainter p(this);
    if (m_spec.background) p.fillRect(rect(), ToQColor(*m_spec.background));
    // The picture fills the control, keeping its proportions, centred.
    QPixmap pm = PixmapFromBitmap(m_picture);
    if (pm.isNull()) return;
    QSize s = pm.size().scaled(size(), Qt::KeepAspectRatio);
    QPixmap scaled = PixmapFromBitmap(m_picture, s.width(), s.height());
    p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, scaled);
  }

 private:
  void SetText(const std::string& text) {
    m_text = text;
    if (!text.empty() && text[0] == '[') {
      m_spec = widge::ParseStaticText(text);
    } else {
      m_spec.text = text;
      std::replace(m_spec.text.begin(), m_spec.text.end(), '^', '\n');
    }
    setText(StripMnemonic(FromAnsi(m_spec.text)));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      if (m_spec.foreground) pal.setColor(group, QPalette::WindowText, ToQColor(*m_spec.foreground));
      if (m_spec.background) pal.setColor(group, QPalette::Window, ToQColor(*m_spec.background));
    }
    setPalette(pal);
    setAutoFillBackground(m_spec.background.has_value());
    update();
  }

  HWND m_hwnd = nullptr;
  std::string m_text;
  widge::StaticSpec m_spec;
  HBITMAP m_picture = nullptr;
  DWORD m_pictureWords = 0;
};

// --- HButt ---------------------------------------------------------------------------

class HButton : public QPushButton {
 public:
  explicit HButton(const std::string& text) {
    SetText(text);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
      if (m_hwnd) NotifyParent(m_hwnd, HN_BUTTON_CLICKED);
    });
  }
  void SetHandle(HWND hwnd) { m_hwnd = hwnd; }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_SETTEXT:
        SetText(lParam ? reinterpret_cast<const char*>(lParam) : "");
        return TRUE;
      case WM_GETTEXT:
      case WM_GETTEXTLENGTH:
        return AnswerGetText(m_text, message, wParam, lParam);
      case HM_SETSTATEBITMAP: {
        // Low word: the state (0 normal, 1 greyed); the high word is kept for the owner.
        const int state = LOWORD(wParam) ? 1 : 0;
        HBITMAP previous = m_pictures[state];
        m_pictures[state] = reinterpret_cast<HBITMAP>(lParam);
        ShowPicture();
        return reinterpret_cast<LRESULT>(previous);
      }
      case HM_GETPICTURE:
        return reinterpret_cast<LRESULT>(m_pictures[wParam ? 1 : 0]);
      case WM_ENABLE:
        ShowPicture();
        return 0;
      default:
        return DefWindowProc(m_hwnd, message, wParam, lParam);
    }
  }

 protected:
  void enterEvent(QEnterEvent* e) override {
    QPushButton::enterEvent(e);
    if (m_hwnd) NotifyParent(m_hwnd, HN_BUTTON_PROMPT);
  }

 private:
  void SetText(const std::string& text) {
    m_text = text;
    m_spec = widge::ParseButtonText(text);
    setText(FromAnsi(m_spec.caption));
  }
  void ShowPicture() {
    HBITMAP pic = (!isEnabled() && m_pictures[1]) ? m_pictures[1] : m_pictures[0];
    if (!pic) {
      setIcon(QIcon());
      return;
    }
    QPixmap pm = PixmapFromBitmap(pic);
    setIcon(QIcon(pm));
    setIconSize(pm.size().boundedTo(QSize(std::max(16, width() - 8), std::max(16, height() - 8))));
  }

  HWND m_hwnd = nullptr;
  std::string m_text;
  widge::ButtonSpec m_spec;
  HBITMAP m_pictures[2] = {nullptr, nullptr};
};

template <typename Control>
HWND Make(const CREATESTRUCT& cs, Control* control) {
  QPointer<Control> c(control);
  if (QWidget* parent = ParentWidgetFor(cs.parent)) control->setParent(parent);
  control->setGeometry(cs.rect.left, cs.rect.top, cs.rect.right - cs.rect.left, cs.rect.bottom - cs.rect.top);
  HWND hwnd = AttachWidget(control, cs.className, cs.parent, cs.id, [c](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (!c) return DefWindowProc(h, m, w, l);
    return c->Handle(m, w, l);
  });
  control->SetHandle(hwnd);
  if (cs.style & WS_DISABLED) control->setEnabled(false);
  control->setVisible((cs.style & WS_VISIBLE) != 0);
  return hwnd;
}

HWND CreateSpin(const CREATESTRUCT& cs) { return Make(cs, new HValueControl(cs.text, true)); }
HWND CreateEditSS(const CREATESTRUCT& cs) { return Make(cs, new HValueControl(cs.text, false)); }
HWND CreateComb(const CREATESTRUCT& cs) {
  auto* list = new HList(cs.text);
  CREATESTRUCT closed = cs;  // the template's height includes the dropped list
  closed.rect.bottom = cs.rect.top + std::min<LONG>(cs.rect.bottom - cs.rect.top, std::max(list->sizeHint().height(), 20));
  return Make(closed, list);
}
HWND CreateStat(const CREATESTRUCT& cs) { return Make(cs, new HStatic(cs.text)); }
HWND CreateButt(const CREATESTRUCT& cs) { return Make(cs, new HButton(cs.text)); }

}  // namespace

extern "C" FINOVAR_EXPORT BOOL WidgeInitialise() {
  RegisterStandardWindowClasses();
  RegisterWindowClass(kHStatClass, CreateStat);
  RegisterWindowClass(kHSpinClass, CreateSpin);
  RegisterWindowClass(kHEditClass, CreateEditSS);
  RegisterWindowClass(kHCombClass, CreateComb);
  RegisterWindowClass(kHButtClass, CreateButt);
  return TRUE;
}

extern "C" FINOVAR_EXPORT int WidgeAddItem(HWND list, const char* text, void* itemData) {
  auto* l = dynamic_cast<HList*>(WidgetFromHandle(list));
  return l ? l->AddItem(text, itemData) : -1;
}

FINOVAR_ORDINAL_TABLE(FINOVAR_ORDINAL(kWidgeOrdinalAddItem, WidgeAddItem),
                      FINOVAR_ORDINAL(kWidgeOrdinalInitialise, WidgeInitialise));
