// Tab 1 of every concept frame: the agent's remarks in a rich-text editor. The view starts
// from the default font of the "Font" settings, wraps its lines to the width of the
// printed page, reports every change of its text, and carries the remarks' format
// commands (menu 153 and the format bar) with the rules that enable and check them. It
// is the document's remarks view: the remarks go in and out as RTF.
#pragma once
#include <QTextEdit>
#include <functional>
#include <utility>
#include <vector>

#include "app/core/IRemarksView.h"
#include "app/core/RemarksFormat.h"
#include "app/ui/CMainFrame.h"
#include "platform/qt/ResourceLoader.h"

class CColorMenu;
class QTextBlock;
class QTextCharFormat;
class QToolBar;

class CAgentCommentView : public QTextEdit, public IRemarksView {
 public:
  enum WordWrapType { WrapNone = 0, WrapToWindow = 1, WrapToTargetDevice = 2 };
  // The default font as the settings give it now; asked again after the Fonts command.
  using FontSource = std::function<RemarksFont()>;

  explicit CAgentCommentView(FontSource defaultFont, QWidget* parent = nullptr);

  // Wraps to the target device, takes the default character format and from then on
  // reports every change of the text (typing, deleting, formatting).
  void OnInitialUpdate();
  // The settings' face and height for text without a font of its own; call again after
  // the Fonts command. Not a change of the remarks.
  void SetDefaultCharFormat();
  // The remarks as the concept file holds them. Reading them in is not a change of the
  // remarks: the document is not marked modified by its own open.
  std::string GetRemarksRtf() const override;
  bool SetRemarksRtf(const std::string& rtf) override;

  // What a change does: the owner marks its document modified and to be paginated again.
  void SetChangeHandler(std::function<void()> onChange) { m_onChange = std::move(onChange); }

  // The page width lines wrap to (the printed page less its margins: a letter page less
  // 1.25 inches either side unless told otherwise).
  void SetWordWrap(int type);
  int GetWordWrap() const { return m_nWordWrap; }
  void SetTargetWidthTwips(int twips);
  int TargetWidthTwips() const { return m_nTargetWidth; }

  // Twips against the editor's own lengths (pixels at the view's logical resolution).
  qreal TwipsToUnits(int twips) const;
  int UnitsToTwips(qreal units) const;

  // The paragraph format of the selection: a mask bit is clear where its paragraphs differ.
  ParaFormat GetParaFormatSelection() const;
  // Applies what the mask gives to every paragraph of the selection, as one undo step.
  void SetParaFormat(const ParaFormat& pf);

  // Commands. Each is enabled while the remarks can be edited.
  bool CanFormat() const;
  void OnCharBold();
  void OnCharItalic();
  void OnCharUnderline();
  bool IsCharBold() const;  // checked: the whole selection is bold
  bool IsCharItalic() const;
  bool IsCharUnderline() const;
  void OnParaAlign(Qt::Alignment alignment);  // left, center (AlignHCenter) or right
  bool IsParaAlign(Qt::Alignment alignment) const;
  void OnBullet();  // the selected paragraphs become bulleted, or plain again
  bool IsBullet() const;
  void OnColorPick(UINT id);  // 32803 to 32818: the entry's colour; 32819: automatic
  void OnColorDefault();
  void OnFormatParagraph();  // the Paragraph dialog on the selection
  void OnFormatTabs();       // the Tabs dialog on the selection
  void OnFormatFont();       // a font dialog on the selection's character format

  // Every command of the view for the frame's command table: 32796 to 32802, the colour
  // entries 32803 to 32819, 32820, 32821 and 57696.
  std::vector<std::pair<UINT, CMainFrame::Command>> Commands();

 private:
  template <class Visit>
  void ForEachSelectedBlock(Visit visit) const;
  bool SelectionHas(const std::function<bool(const QTextCharFormat&)>& test) const;
  void OnContentsChanged();

  FontSource m_defaultFont;
  std::function<void()> m_onChange;
  bool m_bNotify = false;
  int m_nWordWrap = WrapToTargetDevice;
  int m_nTargetWidth = 12240 - 2 * 1800;
};

// The remarks' format bar (toolbar 153 of the resource library, with its picture strip);
// its buttons' commands go to handler. Null when the library has no such toolbar.
QToolBar* CreateFormatBar(const CommandHandler& handler, QWidget* parent = nullptr);
// The colour menu under the bar's Colour button (32823); the chosen entry goes to handler.
CColorMenu* ShowColorMenu(QToolBar* formatBar, const CommandHandler& handler);
