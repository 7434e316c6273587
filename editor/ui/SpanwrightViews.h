// The four form views of the editor's tabs, each made by one factory function, and what a
// view may answer of the frame's commands (the edit commands of the columns view).
#pragma once
#include "platform/WinTypes.h"

class CBridgeFileDoc;
class QWidget;

// A view that takes commands of the frame (cut, copy, paste, undo) implements this.
class ISpanwrightCommandTarget {
 public:
  virtual ~ISpanwrightCommandTarget() = default;
  virtual bool IsCommandEnabled(UINT id) const = 0;
  virtual void OnCommand(UINT id) = 0;
};

// A view binds itself to doc (doc.AddView) and lives in parent, the tab window.
QWidget* CreateBasicInfoView(CBridgeFileDoc& doc, QWidget* parent);
QWidget* CreateRateFormView(CBridgeFileDoc& doc, QWidget* parent);
QWidget* CreateInsuredsView(CBridgeFileDoc& doc, QWidget* parent);
QWidget* CreateColumnsView(CBridgeFileDoc& doc, QWidget* parent);
