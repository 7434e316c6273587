#include "editor/ui/SpanwrightViews.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "editor/core/CBridgeFileDoc.h"
#include "editor/core/SpanwrightIds.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"

namespace {
// A page that stands for a view until the view itself is built: the dialog's logo and the
// tab's name, so that the frame, its tabs and its commands can be tried in full.
QWidget* PlaceholderView(CBridgeFileDoc&, QWidget* parent, const char* objectName, UINT label) {
  auto* page = new QWidget(parent);
  page->setObjectName(objectName);
  auto* layout = new QVBoxLayout(page);
  auto* logo = new QLabel(page);
  logo->setPixmap(LoadResourcePixmap(IDB_SNW_LOGO));
  layout->addWidget(logo, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(new QLabel(LoadResourceQString(label), page), 0, Qt::AlignLeft);
  layout->addStretch(1);
  return page;
}
}  // namespace

QWidget* CreateBasicInfoView(CBridgeFileDoc& doc, QWidget* parent) {
  return PlaceholderView(doc, parent, "CBasicInfoView", IDS_SNW_TAB_BASICINFO);
}
QWidget* CreateRateFormView(CBridgeFileDoc& doc, QWidget* parent) {
  return PlaceholderView(doc, parent, "CRateFormView", IDS_SNW_TAB_RATES);
}
QWidget* CreateInsuredsView(CBridgeFileDoc& doc, QWidget* parent) {
  return PlaceholderView(doc, parent, "CInsuredsView", IDS_SNW_TAB_INSUREDS);
}
QWidget* CreateColumnsView(CBridgeFileDoc& doc, QWidget* parent) {
  return PlaceholderView(doc, parent, "CColumnsView", IDS_SNW_TAB_COLUMNS);
}
