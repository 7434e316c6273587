// The window layer on Qt widgets: a handle for a widget, posted messages delivered by the
// Qt event loop, the standard window classes (edit, static, button, combo box, list box,
// dialog) and the conversions at the toolkit edge (Windows-1252 text, colours, pictures).
#pragma once
#include <QBrush>
#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <string>

#include "platform/win/GdiHandles.h"
#include "platform/win/WinUser.h"

class QWidget;

// Gives widget a handle; the handle dies with the widget and DestroyWindow deletes the
// widget. parent may be null. proc null means DefWindowProc.
HWND AttachWidget(QWidget* widget, const std::string& className, HWND parent, int id, WNDPROC proc);
QWidget* WidgetFromHandle(HWND hwnd);
HWND HandleFromWidget(const QWidget* widget);
// The widget that children of hwnd are placed in.
QWidget* ParentWidgetFor(HWND parent);

// Window placement on the screens' work areas (their geometry less panels and docks).
// The work area of the screen under point; the primary screen's when none is there.
QRect WorkAreaAt(const QPoint& point);
QRect PrimaryWorkArea();
// wanted made to fit into area: no larger than it, and moved inside it. An empty area
// leaves wanted as it is.
QRect FitInto(const QRect& wanted, const QRect& area);
// Centres a top-level window over another while that one is shown, else on the work area
// of the primary screen, and keeps it whole on the work area it falls on: a dialog over a
// window near an edge of the screen still opens on the screen.
void CenterWindow(QWidget* window, const QWidget* over);
// Moves (and if need be shrinks) a shown top-level window so that its frame lies whole on
// the work area of its screen.
void KeepOnScreen(QWidget* window);

// Posted messages are delivered by the Qt event loop (once a QApplication exists).
void InstallQtMessagePump();

// Registers "EDIT", "STATIC", "BUTTON", "COMBOBOX", "LISTBOX" and the dialog class "#32770".
void RegisterStandardWindowClasses();

QString FromAnsi(const std::string& text);
std::string ToAnsi(const QString& text);
// "&File" -> the same text for Qt, where '&' marks a mnemonic too; statics show "&&" as "&"
// and drop single '&'.
QString StripMnemonic(const QString& text);

QColor ToQColor(COLORREF colour);
COLORREF FromQColor(const QColor& colour);
// A pixmap of the bitmap at its designed size (SVG rendered at width x height when given).
QPixmap PixmapFromBitmap(HBITMAP bitmap, int width = 0, int height = 0);
QBrush BrushFromHandle(HBRUSH brush);
