#include "app/ui/CalendarControlBar.h"

#include <QAction>
#include <QResizeEvent>
#include <QToolButton>

#include "platform/win/Resources.h"
#include "resources/resource.h"

namespace {
// The normal and the greyed picture of each button, from the shared pictures.
constexpr UINT kPictures[CalendarControlBar::kButtons][2] = {
    {IDB_NEW, IDB_NEW_GREY},       {IDB_OPEN, IDB_OPEN_GREY},   {IDB_SAVE, IDB_SAVE_GREY},
    {IDB_PREVIEW, IDB_PREVIEW_GREY}, {IDB_PRINT, IDB_PRINT_GREY}, {IDB_CHART, IDB_CHART_GREY},
    {IDB_HELP, IDB_HELP_GREY},     {IDB_CREATE, IDB_CREATE_GREY}};
constexpr int kPictureSize = 40;
}  // namespace

// Lays the buttons out by hand: the share of each is the whole part of length / 8 and the
// last one takes the rest, so the bar is filled without a gap at any size.
class CalendarControlBar::Body : public QWidget {
 public:
  explicit Body(QWidget* parent) : QWidget(parent) {}
  QList<QToolButton*> buttons;
  QSize sizeHint() const override { return {kDockedWidth, kDockedHeight}; }
  QSize minimumSizeHint() const override { return {kDockedWidth / 2, kButtons * 24}; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (buttons.isEmpty()) return;
    const bool vertical = height() >= width();
    const int length = vertical ? height() : width();
    const int breadth = vertical ? width() : height();
    const int share = length / static_cast<int>(buttons.size());
    for (int i = 0; i < buttons.size(); ++i) {
      const int at = i * share;
      const int size = i + 1 == buttons.size() ? length - at : share;
      buttons[i]->setGeometry(vertical ? QRect(0, at, breadth, size) : QRect(at, 0, size, breadth));
    }
  }
};

CalendarControlBar::CalendarControlBar(const CommandHandler& handler, QWidget* parent) : QDockWidget(parent) {
  setObjectName(QStringLiteral("CalendarControlBar"));
  setFeatures(QDockWidget::DockWidgetMovable);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  setTitleBarWidget(new QWidget(this));  // a bar, not a window: no title of its own
  auto* body = new Body(this);
  for (int i = 0; i < kButtons; ++i) {
    const UINT command = kCommands[i];
    const QString caption = LoadResourceQString(kFirstCaption + static_cast<UINT>(i));
    auto* action = new QAction(caption, this);
    action->setProperty(kCommandProperty, command);
    connect(action, &QAction::triggered, this, [handler, command] {
      if (handler) handler(command);
    });
    QIcon icon;
    icon.addPixmap(LoadResourcePixmap(kPictures[i][0], RT_BITMAP, kPictureSize, kPictureSize), QIcon::Normal);
    icon.addPixmap(LoadResourcePixmap(kPictures[i][1], RT_BITMAP, kPictureSize, kPictureSize), QIcon::Disabled);
    action->setIcon(icon);
    const QString prompt = LoadResourceQString(command);
    const int nl = prompt.indexOf('\n');
    action->setToolTip(nl >= 0 ? prompt.mid(nl + 1) : caption);
    auto* button = new QToolButton(body);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(kPictureSize, kPictureSize));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    body->buttons.push_back(button);
    m_buttons.push_back(button);
    m_actions.push_back(action);
  }
  setWidget(body);
}
