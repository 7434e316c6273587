/*
 * Backs window handles with Qt widgets. A creation function for a window class builds a widget
 * from a CREATESTRUCT, and NewWidgetFor places it and ties it to a fresh handle through
 * AttachWidget. Messages sent to the handle reach a lambda that turns them into widget calls,
 * while what the user does travels back as Qt signals into NotifyParent. Either side may go first:
 * the WidgetHost and its destroyed connection make sure the other follows once. Text is
 * Windows-1252 on the handle side and QString on the Qt side. Posted messages are pumped from Qt's
 * event loop.
 */
#include "platform/qt/QtWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/Cp1252.h"

namespace {

// The dynamic property that leads from a widget back to its handle, kept as an integer.
// AttachWidget sets it and WidgetHost::Destroyed clears it.
const char* const kHandleProperty = "finovarHwnd";

// Carries out window operations on the widget behind a handle. The handle owns this object, and
// the widget may vanish before it, so every use of the pointer is checked first.
class WidgetHost : public IWindowHost {
 public:
  explicit WidgetHost(QWidget* w) : m_widget(w) {}
  void Enable(bool enable) override {
    if (m_widget) m_widget->setEnabled(enable);
  }
  bool IsEnabled() const override { return m_widget && m_widget->isEnabled(); }
  void Show(bool show) override {
    if (m_widget) m_widget->setVisible(show);
  }
  // Asks for the widget's own hidden flag, so a shown child of a dialog that is not yet on screen
  // counts as visible. Qt's isVisible() would say false until all its ancestors are shown.
  bool IsVisible() const override { return m_widget && !m_widget->isHidden(); }
  void Move(const RECT& r) override {
    if (m_widget) m_widget->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  RECT GetRect() const override {
    if (!m_widget) return {};
    QRect g = m_widget->geometry();
    // Left plus width, not QRect::right(), which is one less: left 10 and width 100 give right
    // 110, and Move turns that back into width 100.
    return RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
  }
  void Focus() override {
    if (m_widget) m_widget->setFocus(Qt::OtherFocusReason);
  }
  void Update() override {
    if (m_widget) m_widget->update();
  }
  // Runs when the handle ends. The connection is cut first, so that the widget's own deletion
  // later does not call DestroyWindow for a handle already gone. If Qt is already deleting the
  // widget, m_dying is set and the widget is left alone.
  void Destroyed() override {
    QObject::disconnect(m_destroyedConnection);
    if (m_widget && !m_dying) {
      QWidget* w = m_widget;
      m_widget = nullptr;
      // The widget can live on until the event loop turns; without its property HandleFromWidget
      // no longer finds the ended handle.
      w->setProperty(kHandleProperty, QVariant());
      w->hide();
      // The window may be destroyed from inside one of its own signals (a button that
      // closes its dialog): the widget goes when the event loop next turns.
      if (QCoreApplication::instance()) w->deleteLater();
      else delete w;
    }
  }
  void MarkDying() { m_dying = true; }
  void SetDestroyedConnection(QMetaObject::Connection c) { m_destroyedConnection = c; }
  QWidget* Widget() const { return m_widget; }

 private:
  QPointer<QWidget> m_widget;
  bool m_dying = false;
  QMetaObject::Connection m_destroyedConnection;
};

// True from the first wake-up until its timer fires, so a burst of posted messages shares one pump
// run.
bool g_pumpScheduled = false;

// Common last step of the creation functions. The parent is set before the geometry, because the
// rectangle is relative to it and setParent() hides the widget. The handle is attached before
// show(), and it reaches the caller through out, since the signal connections made afterwards
// capture it by value.
QWidget* NewWidgetFor(const CREATESTRUCT& cs, QWidget* widget, WNDPROC proc, HWND* out) {
  QWidget* parent = ParentWidgetFor(cs.parent);
  if (parent) widget->setParent(parent);
  widget->setGeometry(cs.rect.left, cs.rect.top, cs.rect.right - cs.rect.left, cs.rect.bottom - cs.rect.top);
  *out = AttachWidget(widget, cs.className, cs.parent, cs.id, std::move(proc));
  if (cs.style & WS_DISABLED) widget->setEnabled(false);
  // An explicit hide() matters for children: Qt shows a child along with its parent unless it was
  // hidden on purpose.
  if (cs.style & WS_VISIBLE) widget->show();
  else widget->hide();
  // Without WS_TABSTOP the Tab key passes the widget by, though a click still focuses it. Line
  // edits keep their own policy.
  if (!(cs.style & WS_TABSTOP) && !qobject_cast<QLineEdit*>(widget)) widget->setFocusPolicy(Qt::ClickFocus);
  return widget;
}

const char* TextArg(LPARAM lParam) { return lParam ? reinterpret_cast<const char*>(lParam) : ""; }

// The first text is set before textChanged is connected, so creating the field sends no EN_CHANGE.
HWND CreateEdit(const CREATESTRUCT& cs) {
  auto* edit = new QLineEdit;
  QPointer<QLineEdit> e(edit);
  edit->setText(FromAnsi(cs.text));
  edit->setReadOnly((cs.style & ES_READONLY) != 0);
  if (cs.style & ES_RIGHT) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  else if (cs.style & ES_CENTER) edit->setAlignment(Qt::AlignCenter);
  HWND hwnd = nullptr;
  // The procedure belongs to the handle and can be called when the widget is gone; the QPointer is
  // then null and the default handling answers.
  NewWidgetFor(cs, edit, [e](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (!e) return DefWindowProc(h, m, w, l);
    switch (m) {
      case WM_SETTEXT: e->setText(FromAnsi(TextArg(l))); return TRUE;
      case WM_GETTEXT: case WM_GETTEXTLENGTH: return AnswerGetText(ToAnsi(e->text()), m, w, l);
      // A limit of 0 means the widest one, 32767, which is also QLineEdit's default.
      case EM_LIMITTEXT: e->setMaxLength(w ? static_cast<int>(w) : 32767); return 0;
      default: return DefWindowProc(h, m, w, l);
    }
  }, &hwnd);
  // textChanged also fires for setText(), so a WM_SETTEXT that changes the text notifies the
  // parent too.
  QObject::connect(edit, &QLineEdit::textChanged, edit, [hwnd] { NotifyParent(hwnd, EN_CHANGE); });
  // Focus changes arrive as events; a small filter turns them into notifications.
  struct FocusFilter : QObject {
    HWND h;
    explicit FocusFilter(HWND hh, QObject* p) : QObject(p), h(hh) {}
    bool eventFilter(QObject*, QEvent* ev) override {
      if (ev->type() == QEvent::FocusIn) NotifyParent(h, EN_SETFOCUS);
      else if (ev->type() == QEvent::FocusOut) NotifyParent(h, EN_KILLFOCUS);
      // Returning false lets the edit handle the focus event itself; true would swallow it. The
      // filter is a child of the edit and is deleted with it.
      return false;
    }
  };
  edit->installEventFilter(new FocusFilter(hwnd, edit));
  return hwnd;
}

HWND CreateStatic(const CREATESTRUCT& cs) {
  auto* label = new QLabel;
  QPointer<QLabel> lb(label);
  label->setText(StripMnemonic(FromAnsi(cs.text)));
  const DWORD type = cs.style & SS_TYPEMASK;
  if (type == SS_CENTER) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  else if (type == SS_RIGHT) label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  else label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A one-line label keeps its line (a wrapped second line would fall outside it).
  label->setWordWrap(type != SS_ICON && type != SS_BITMAP &&
                     cs.rect.bottom - cs.rect.top >= 2 * label->fontMetrics().height());
  if (cs.style & SS_SUNKEN) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The label shows the text without its mnemonic marks, so the full text is kept here for
  // WM_GETTEXT: "&Name" is shown as "Name" but read back as "&Name".
  auto text = std::make_shared<std::string>(cs.text);
  HWND hwnd = nullptr;
  NewWidgetFor(cs, label, [lb, text](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (!lb) return DefWindowProc(h, m, w, l);
    switch (m) {
      case WM_SETTEXT:
        *text = TextArg(l);
        lb->setText(StripMnemonic(FromAnsi(*text)));
        return TRUE;
      case WM_GETTEXT: case WM_GETTEXTLENGTH: return AnswerGetText(*text, m, w, l);
      default: return DefWindowProc(h, m, w, l);
    }
  }, &hwnd);
  return hwnd;
}

// Either button or group is set, never both, and widget points to the one that is. The procedure
// holds both as guarded pointers and acts on whichever is live.
HWND CreateButton(const CREATESTRUCT& cs) {
  const DWORD type = cs.style & BS_TYPEMASK;
  QWidget* widget = nullptr;
  QAbstractButton* button = nullptr;
  QGroupBox* group = nullptr;
  const QString caption = FromAnsi(cs.text);
  if (type == BS_GROUPBOX) {
    group = new QGroupBox(StripMnemonic(caption));
    widget = group;
  } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX) {
    button = new QCheckBox(caption);
  } else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
    button = new QRadioButton(caption);
    button->setAutoExclusive(false);  // groups are the dialog's business, by WS_GROUP
  } else {
    auto* push = new QPushButton(type == BS_OWNERDRAW ? QString() : caption);
    push->setDefault(type == BS_DEFPUSHBUTTON);
    // In a QDialog, an auto-default button becomes the default when it gets the focus; switched
    // off, the default stays with the BS_DEFPUSHBUTTON one.
    push->setAutoDefault(false);
    button = push;
  }
  if (button) widget = button;
  QPointer<QAbstractButton> b(button);
  QPointer<QGroupBox> g(group);
  HWND hwnd = nullptr;
  NewWidgetFor(cs, widget, [b, g](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    switch (m) {
      case WM_SETTEXT:
        if (b) b->setText(FromAnsi(TextArg(l)));
        if (g) g->setTitle(StripMnemonic(FromAnsi(TextArg(l))));
        return TRUE;
      case WM_GETTEXT: case WM_GETTEXTLENGTH:
        return AnswerGetText(ToAnsi(b ? b->text() : g ? g->title() : QString()), m, w, l);
      case BM_GETCHECK: return (b && b->isChecked()) ? BST_CHECKED : BST_UNCHECKED;
      // Making the button checkable first lets a push button hold a check as well. Values other
      // than BST_CHECKED clear it, and a group box ignores the message.
      case BM_SETCHECK:
        if (b) {
          b->setCheckable(true);
          b->setChecked(w == BST_CHECKED);
        }
        return 0;
      default: return DefWindowProc(h, m, w, l);
    }
  }, &hwnd);
  // clicked is not emitted by setChecked(), so BM_SETCHECK does not come back to the parent as
  // BN_CLICKED.
  if (button) QObject::connect(button, &QAbstractButton::clicked, button, [hwnd] { NotifyParent(hwnd, BN_CLICKED); });
  return hwnd;
}

HWND CreateCombo(const CREATESTRUCT& cs) {
  auto* combo = new QComboBox;
  // The low two bits hold the combo's type; a drop-down list (3) takes no typed text.
  combo->setEditable((cs.style & 0x3) == CBS_DROPDOWN || (cs.style & 0x3) == CBS_SIMPLE);
  QPointer<QComboBox> c(combo);
  // A template's combo height includes its dropped list; the closed box is one line.
  CREATESTRUCT closed = cs;
  // With a template height of 100 and a size hint of 24 the box becomes 24 high; a template height
  // of 14 stays 14.
  closed.rect.bottom = cs.rect.top + std::min<LONG>(cs.rect.bottom - cs.rect.top, combo->sizeHint().height());
  HWND hwnd = nullptr;
  NewWidgetFor(closed, combo, [c](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (!c) return DefWindowProc(h, m, w, l);
    switch (m) {
      case WM_SETTEXT: if (c->isEditable()) c->setEditText(FromAnsi(TextArg(l))); return TRUE;
      case WM_GETTEXT: case WM_GETTEXTLENGTH: return AnswerGetText(ToAnsi(c->currentText()), m, w, l);
      case CB_ADDSTRING: c->addItem(FromAnsi(TextArg(l))); return c->count() - 1;
      case CB_GETCOUNT: return c->count();
      case CB_GETCURSEL: return c->currentIndex();
      case CB_SETCURSEL: {
        const QSignalBlocker block(c.data());
        // An index past the end clears the selection, as -1 does: with three items, 2 selects the
        // last and 3 gives -1, which is also the value returned.
        c->setCurrentIndex(static_cast<int>(w) < c->count() ? static_cast<int>(w) : -1);
        return c->currentIndex();
      }
      case CB_RESETCONTENT: c->clear(); return 0;
      case CB_GETLBTEXT: {
        if (static_cast<int>(w) >= c->count()) return CB_ERR;
        std::string t = ToAnsi(c->itemText(static_cast<int>(w)));
        // Copies the closing zero too, so the caller's buffer needs one byte more than the length
        // returned. With a zero lParam only the length is given.
        if (l) std::memcpy(reinterpret_cast<char*>(l), t.c_str(), t.size() + 1);
        return static_cast<LRESULT>(t.size());
      }
      default: return DefWindowProc(h, m, w, l);
    }
  }, &hwnd);
  // activated comes from the user's choice and not from setCurrentIndex(), so CB_SETCURSEL sends
  // no CBN_SELCHANGE.
  QObject::connect(combo, qOverload<int>(&QComboBox::activated), combo, [hwnd] { NotifyParent(hwnd, CBN_SELCHANGE); });
  return hwnd;
}

// Like the combo, but the parent hears of selections and double clicks only when the style has
// LBS_NOTIFY.
HWND CreateList(const CREATESTRUCT& cs) {
  auto* list = new QListWidget;
  QPointer<QListWidget> lw(list);
  const bool notify = (cs.style & LBS_NOTIFY) != 0;
  HWND hwnd = nullptr;
  NewWidgetFor(cs, list, [lw](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (!lw) return DefWindowProc(h, m, w, l);
    switch (m) {
      case LB_ADDSTRING: lw->addItem(FromAnsi(TextArg(l))); return lw->count() - 1;
      case LB_GETCOUNT: return lw->count();
      case LB_GETCURSEL: return lw->currentRow();
      case LB_SETCURSEL: {
        // currentRowChanged fires for changes made by the program as well; unblocked, LB_SETCURSEL
        // would send LBN_SELCHANGE to the parent.
        const QSignalBlocker block(lw.data());
        lw->setCurrentRow(static_cast<int>(w) < lw->count() ? static_cast<int>(w) : -1);
        return lw->currentRow();
      }
      case LB_RESETCONTENT: lw->clear(); return 0;
      case LB_GETTEXT: {
        if (static_cast<int>(w) >= lw->count()) return LB_ERR;
        std::string t = ToAnsi(lw->item(static_cast<int>(w))->text());
        if (l) std::memcpy(reinterpret_cast<char*>(l), t.c_str(), t.size() + 1);
        return static_cast<LRESULT>(t.size());
      }
      default: return DefWindowProc(h, m, w, l);
    }
  }, &hwnd);
  if (notify) {
    QObject::connect(list, &QListWidget::currentRowChanged, list, [hwnd] { NotifyParent(hwnd, LBN_SELCHANGE); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [hwnd] { NotifyParent(hwnd, LBN_DBLCLK); });
  }
  return hwnd;
}

// A plain widget without a message procedure of its own; the title is set only if there is a text.
HWND CreateDialogWindow(const CREATESTRUCT& cs) {
  auto* w = new QWidget;
  HWND hwnd = nullptr;
  NewWidgetFor(cs, w, nullptr, &hwnd);
  if (!cs.text.empty()) w->setWindowTitle(FromAnsi(cs.text));
  return hwnd;
}

}  // namespace

// Makes the handle first, since both the property and the destroyed connection need it. The
// connection has no context object to end it, so the host keeps it and breaks it in Destroyed. The
// control's id becomes the object name, by which Qt can look the widget up.
HWND AttachWidget(QWidget* widget, const std::string& className, HWND parent, int id, WNDPROC proc) {
  auto owned = std::make_unique<WidgetHost>(widget);
  WidgetHost* host = owned.get();  // the handle owns it; the connection below ends with the handle
  HWND hwnd = NewWindowHandle(className, parent, id, std::move(proc), std::move(owned));
  widget->setProperty(kHandleProperty, QVariant::fromValue<qulonglong>(reinterpret_cast<qulonglong>(hwnd)));
  widget->setObjectName(QString::number(id));
  host->SetDestroyedConnection(QObject::connect(widget, &QObject::destroyed, [hwnd, host] {
    // Qt is deleting the widget (its parent went away): the handle goes with it. The
    // connection ends with the handle, so a later window at the same address is safe.
    host->MarkDying();
    DestroyWindow(hwnd);
  }));
  InstallQtMessagePump();
  return hwnd;
}

// Gives null for a handle whose host is not a WidgetHost, and for one whose widget is already
// gone.
QWidget* WidgetFromHandle(HWND hwnd) {
  auto* host = dynamic_cast<WidgetHost*>(GetWindowHost(hwnd));
  return host ? host->Widget() : nullptr;
}

HWND HandleFromWidget(const QWidget* widget) {
  if (!widget) return nullptr;
  QVariant v = widget->property(kHandleProperty);
  if (!v.isValid()) return nullptr;
  HWND h = reinterpret_cast<HWND>(v.value<qulonglong>());
  // The stored value is checked against the live windows, so a stale one gives null.
  return IsWindow(h) ? h : nullptr;
}

QWidget* ParentWidgetFor(HWND parent) { return WidgetFromHandle(parent); }

QRect WorkAreaAt(const QPoint& point) {
  QScreen* screen = QGuiApplication::screenAt(point);
  // A point outside every screen falls back to the primary one. With no screen at all the result
  // is empty, which FitInto takes as no limit.
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

QRect PrimaryWorkArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// Shrinks first and moves second, so the upper bound given to clamp is never below the lower. In a
// 1920 by 1040 area at the origin, a 400 by 1200 window at (1800, -20) becomes 400 by 1040 at
// (1520, 0).
QRect FitInto(const QRect& wanted, const QRect& area) {
  if (area.isEmpty()) return wanted;
  QRect r(wanted.topLeft(), wanted.size().boundedTo(area.size()));
  r.moveLeft(std::clamp(r.left(), area.left(), area.left() + area.width() - r.width()));
  r.moveTop(std::clamp(r.top(), area.top(), area.top() + area.height() - r.height()));
  return r;
}

namespace {
// What the frame adds around a window's client area.
QMargins FrameMargins(const QWidget* window) {
  // Before a window has a frame both rectangles are equal and the margins are null, which
  // CenterWindow tests for.
  const QRect frame = window->frameGeometry(), client = window->geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}
}  // namespace

// Works on the frame, not the client area, so the title bar stays in view as well. A child given
// as owner stands for its top-level window; an owner that is missing or not visible is replaced by
// the primary work area.
void CenterWindow(QWidget* window, const QWidget* over) {
  if (window == nullptr) return;
  if (over != nullptr) over = over->window();
  const bool onOwner = over != nullptr && over->isVisible();
  const QRect target = onOwner ? over->frameGeometry() : PrimaryWorkArea();
  // A window not shown yet has no frame: it will get one like its owner's.
  QMargins margins = FrameMargins(window);
  if (margins.isNull() && onOwner) margins = FrameMargins(over);
  QRect r(QPoint(), window->geometry().size().grownBy(margins));
  r.moveCenter(target.center());
  r = FitInto(r, WorkAreaAt(target.center()));
  // move() places the frame's corner.
  window->move(r.topLeft());
}

void KeepOnScreen(QWidget* window) {
  if (window == nullptr || !window->isVisible()) return;
  // The window system sizes a maximised or full-screen window itself.
  if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  const QRect frame = window->frameGeometry();
  const QRect fitted = FitInto(frame, WorkAreaAt(frame.center()));
  if (fitted == frame) return;
  // setGeometry() takes the client area, so the frame's margins come off the fitted rectangle;
  // otherwise the window would grow by its frame.
  window->setGeometry(fitted.marginsRemoved(FrameMargins(window)));
}

// Takes effect once; later calls return at once, so AttachWidget can call it for each widget.
void InstallQtMessagePump() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  SetPostWakeUp([] {
    // Without an application object there is no loop to run the timer. The flag then stays false,
    // so a later wake-up can still schedule a run.
    if (g_pumpScheduled || !QCoreApplication::instance()) return;
    g_pumpScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
      // Cleared before pumping, so that a message posted by a handler during the run schedules the
      // next one.
      g_pumpScheduled = false;
      PumpPostedMessages();
    });
  });
}

void RegisterStandardWindowClasses() {
  RegisterWindowClass("EDIT", CreateEdit);
  RegisterWindowClass("STATIC", CreateStatic);
  RegisterWindowClass("BUTTON", CreateButton);
  RegisterWindowClass("COMBOBOX", CreateCombo);
  RegisterWindowClass("LISTBOX", CreateList);
  RegisterWindowClass("#32770", CreateDialogWindow);
  InstallQtMessagePump();
}

QString FromAnsi(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }
std::string ToAnsi(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// Drops the single ampersands that mark shortcut letters and turns a doubled one into one: "&File"
// gives "File" and "A && B" gives "A & B". A lone one at the end is dropped.
QString StripMnemonic(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += text[i];
  }
  return out;
}

// A COLORREF keeps red in its lowest byte: 0x00102030 gives red 48, green 32 and blue 16.
// FromQColor packs them the same way and drops the alpha.
QColor ToQColor(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
COLORREF FromQColor(const QColor& c) {
  return static_cast<COLORREF>(c.red()) | (static_cast<COLORREF>(c.green()) << 8) |
         (static_cast<COLORREF>(c.blue()) << 16);
}

// Draws or decodes the stored bytes. An SVG is rendered straight at its final size: the one asked
// for, else the bitmap's own, else the drawing's default. A PNG is decoded and then scaled if
// needed. The requested size counts only when both sides are positive, and an unknown handle gives
// a null pixmap.
QPixmap PixmapFromBitmap(HBITMAP bitmap, int width, int height) {
  const BitmapInfo* info = GetBitmapInfo(bitmap);
  if (!info) return {};
  const QByteArray bytes(reinterpret_cast<const char*>(info->data.data()), static_cast<qsizetype>(info->data.size()));
  if (info->format == PictureFormat::Svg) {
    QSvgRenderer renderer(bytes);
    QSize size = renderer.defaultSize();
    if (info->width > 0 && info->height > 0) size = QSize(info->width, info->height);
    if (width > 0 && height > 0) size = QSize(width, height);
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, and the drawing need not cover them all.
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    // The painter must let go of the image before it is converted.
    p.end();
    return QPixmap::fromImage(image);
  }
  QPixmap pixmap;
  pixmap.loadFromData(bytes, "PNG");
  if (width > 0 && height > 0 && !pixmap.isNull() && pixmap.size() != QSize(width, height))
    pixmap = pixmap.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return pixmap;
}

// An unknown handle gives a default QBrush, which paints nothing. A pattern that cannot be loaded
// falls back to the brush's colour.
QBrush BrushFromHandle(HBRUSH brush) {
  const BrushInfo* info = GetBrushInfo(brush);
  if (!info) return {};
  if (info->pattern) {
    QPixmap p = PixmapFromBitmap(info->pattern);
    if (!p.isNull()) return QBrush(p);
  }
  return QBrush(ToQColor(info->colour));
}
