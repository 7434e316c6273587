// The base of every concept form: the twelve common fields every concept record carries,
// their binding, defaults from the case data, enabling and validation; the form's colours,
// pattern, title and etched boxes; the tabs that follow the form and their View-menu
// entries; context help; and the fixed slots through which the printed illustration, the
// charts and the concept window drive each concept. It is core code: without a window it
// binds no controls and its binders work on the record alone, so the ledger runner and the
// tests make a document and a view, fill the record and call ValidateAll and Calculate.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "concepts/framework/CFormView.h"
#include "concepts/framework/IIllustrationView.h"
#include "forms/binders/CHStat.h"
#include "forms/records/RecordFields.h"
#include "forms/stores/CTableFile.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/WinGdi.h"
#include "platform/widge32/Widge32.h"

class CConceptDoc;
class CConceptRecord;
class CDC;
class CInternalBridgeInfo;
class CWnd;
class IConceptFrame;
class UI_CONTROL;
class UI_FORMSET;
class UI_OUTPUTDEF;

// One argument of a formatted message: a whole number, a double or a text.
using MessageArgument = std::variant<int, double, std::string>;

// Formats text as printf does when each conversion takes the type of its argument, in
// order, and the counts agree (%d %i %u %x %X %c whole numbers, %f %e %g %E %G doubles, %s
// texts, %% a percent sign; flags, width and precision in digits only). Any other text is
// given back as it is, so a store text never reads an argument that was not passed.
std::string FormatCheckedMessage(const char* text, const std::vector<MessageArgument>& arguments);

// Text n of "IDST_ERROR" in a stop box owned by the main window, captioned with text 11
// of "IDST_APP", after the exclamation beep.
void ShowErrorMessage(int n);
// The same with the text formatted by FormatCheckedMessage.
void ShowErrorMessageF(int n, std::initializer_list<MessageArgument> arguments);

// The same in a box of the view's own: no warning beep before it.
void ShowViewErrorMessageF(int n, std::initializer_list<MessageArgument> arguments);

// Keeps the numbers of the "IDST_ERROR" texts shown through ShowErrorMessage and
// ShowErrorMessageF while it lives, in order: a run without a window (the ledger runner)
// names the first failing check by its number.
class ScopedShownErrorMessages {
 public:
  ScopedShownErrorMessages();
  ~ScopedShownErrorMessages();
  ScopedShownErrorMessages(const ScopedShownErrorMessages&) = delete;
  ScopedShownErrorMessages& operator=(const ScopedShownErrorMessages&) = delete;
  std::vector<int> numbers;

 private:
  ScopedShownErrorMessages* m_pPrevious;
};

class CConceptView : public CFormView, public IIllustrationView {
  DECLARE_DYNAMIC(CConceptView)

 public:
  // Control ids of the form's title picture and heading.
  static constexpr UINT kTitleId = 1400;
  static constexpr UINT kHeadingId = 1401;
  static constexpr int kCommonFields = 12;
  // Rows of the LIFEEXP table start at this age.
  static constexpr int kLifeExpFirstAge = 16;

  CConceptView(UINT nIDTemplate, const char* dialogName, const char* iconName, HVALIDATEPROC validation,
               BOOL hasTables);
  ~CConceptView() override;

  CConceptDoc* GetDocument() const;
  CConceptRecord* GetConceptRecord() const;
  // Binder i of the document's form set; null without one.
  UI_CONTROL* GetBinder(int i) const;

  // CFormView slots.
  void DoDataExchange(BOOL saveAndValidate) override;
  BOOL PreTranslateMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;
  void OnInitialUpdate() override;
  void OnDraw(CDC* pDC) override;
  BOOL OnPreparePrinting() override;
  void OnBeginPrinting(CDC* pDC) override;
  void OnPrint(CDC* pDC, int page) override;
  void OnEndPrinting(CDC* pDC) override;

  // The concept's own slots, in this order.
  virtual void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6);
  void PrintPageHeader(int table) override;
  void PrintPageFooter(int table) override;
  virtual int PrintLedgerLine(int table);
  virtual BOOL IsLedgerRowEmpty(int table);
  virtual BOOL IsLedgerRowSignificant(int table);
  virtual int PrintLedgerCells(int table);
  virtual void PrintLedgerTable(int table);
  virtual void PrintConceptText();
  virtual int PrintReport(BOOL bDraw, BOOL bCounting);
  virtual int GetChartFirstYear(int mode, int chart);
  virtual int GetChartEndYear(int mode, int chart);
  virtual double GetChartValue(int chart, int series);
  virtual void GetChartNote(int chart, CString& note);
  // Fills the result columns; FALSE when it could not (an engine that cannot be loaded or
  // bound, a missing table), after saying why. The results then stay out of date.
  virtual BOOL Calculate() = 0;
  virtual void BindControls(BOOL bNew);
  virtual void InitFromCaseData();
  virtual void UpdateControls();
  virtual BOOL ValidateAll(BOOL bCheckTable);
  virtual BOOL IsDataTableEmpty();
  virtual void PrintLogo(CDC* pDC, int page);
  // Appends the concept's own scalar results of the last Calculate (depletion years, a
  // solved amount) under their member names; the base has none.
  virtual void DescribeResults(ConceptResultList& results) const;
  // A cell of the ledger at the cursor's year that has no figure (a percentage of nothing):
  // it is printed blank. The base has none.
  virtual BOOL IsLedgerCellEmpty(int table, int column);

  // The report's line routines for concept views: a centred heading, and a label with a
  // money amount, a percentage, a whole number or a text beside it.
  void PrintHeading(int code);
  void PrintLabelMoney(int code, double amount);
  void PrintLabelPercent(int code, double value);
  void PrintLabelInt(int code, int n);
  void PrintLabelText(int code, const char* text);
  // The agent's remarks on the pages after the assumptions, laid out at the body's width.
  virtual void PrintRemarks();
  // Chart pages: one per chart definition at the end of the report, only when the
  // "FINOVARChartPrintCharts" setting asks for them; 0 for the concepts that print none.
  virtual int GetChartPageCount();
  // Plays page metafile `page` (0-based) onto pDC, then the logo. A page that cannot be
  // read leaves the page empty and is reported once per print (BeginPlayback starts one).
  BOOL PrintPageMetafile(CDC* pDC, int page);
  void BeginPlayback() { m_bPageErrorReported = FALSE; }
  // The last composition's page count, and whether its pages can be played again as they
  // are (nothing changed since they were composed).
  BOOL HasComposedPages() const { return m_bPagesComposed; }

  // The common validation callback: 0 accepts, non-zero refuses. The view is the
  // control's parent window.
  static int Validation(HWND control, UINT id, void* value);
  // The same for a known view (a control's parent, or a view without a window).
  int ValidateCommon(UINT id, void* value);

  // The results of the record as it is now: recalculate := recalculate OR the form's
  // modified flag; while it is set Calculate runs and, when it succeeds, the flag is
  // cleared. FALSE when the calculation failed: the flag stays set, so what the results
  // hold is never shown as fresh.
  BOOL EnsureCalculated();
  // Print and Print Preview: the whole form checked, the results made fresh, then the
  // report. FALSE when a check or the calculation stopped it.
  BOOL OnFilePrint();
  BOOL OnFilePrintPreview();

  // Adds the Table and Chart entries of this view to menu 150 (View submenu 1) or 153
  // (View submenu 2), once per menu.
  void AddViewMenuEntries(UINT menuId);
  void RemoveViewMenuEntries();
  void ShowInfoMessage(int n);

  // Colours of a control (WM_CTLCOLOR): the brush to paint it with, the text and ground
  // colours set in pDC.
  enum CtlColor { kCtlColorMsgBox = 0, kCtlColorEdit = 1, kCtlColorDlg = 4, kCtlColorOther = 7 };
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  // Context help: the help context id of the child under the point (client coordinates,
  // low word x, high word y); 0 when none.
  LRESULT OnHelpHitTest(LPARAM lParam);
  BOOL OnHelpInfo(HWND window);
  void OnContextMenu(HWND window);
  // The current help-id table: pairs of control id and help context id, ended by a 0
  // control id. Each concept view's constructor sets its own.
  static void SetHelpIds(const DWORD* helpIds);
  static const DWORD* GetHelpIds();

  // The design points of the etched boxes (bottom-left, top-left, top-right, bottom-right)
  // on the 545 x 410 grid.
  static constexpr int kDesignWidth = 545;
  static constexpr int kDesignHeight = 410;
  static const CPoint kBoxCorners[4][4];
  const CRect& GetFormRect() const { return m_rectForm; }
  void SetFormRect(const CRect& rect) { m_rectForm = rect; }
  CBrush& GetPatternBrush() { return m_patternBrush; }
  const CFont& GetTitleFont() const { return m_titleFont; }
  const CTableFile* GetLifeExpTable() const { return m_pLifeExpTable.get(); }

  // The shared financial helpers on the case data, the record and the application's
  // capital-gains inclusion rate.
  double BandInterest(double a, double b, double c, int year) const;
  double TaxBlend(double t, double wi, double wd, double wc, BOOL alternative) const;
  double TaxOnAmount(double t, double A, double wi, double wd, double wc, BOOL alternative) const;
  double AnnuityPresentValue(double a, double r, double t) const;
  double AnnuityPayment(double a, double r, double t) const;
  double AnnuityAdjusted(double a, double r, double s) const;
  double AnnuityRounded(double A, double r, double s) const;
  std::int64_t RoundedPresentValue(double a, double r, int n) const;
  void ComputeYearlyCosts();
  void ComputeYearlyCostsFor(double D, BOOL force);

  float m_fHeaderRight = 0.0f;
  int m_nYear = 0;
  int m_nPageCount = 0;
  const char* m_pszIconName;
  BOOL m_bInitialised = FALSE;
  HVALIDATEPROC m_pfnValidation;
  BOOL m_bExemptWarning = TRUE;
  BOOL m_bHasTables;
  CFont m_titleFont;
  CHStat m_heading;
  const char* m_pszDialogName;
  CHStat m_title;
  CBrush m_patternBrush;
  CPen m_greyPen;
  CRect m_rectForm;
  BOOL m_bGeneralDisclaimers = TRUE;
  // The LIFEEXP table (Belmora edition only), rows by age - 16.
  std::unique_ptr<CTableFile> m_pLifeExpTable;
  BOOL m_bFormMenuEntries = FALSE;
  BOOL m_bGridMenuEntries = FALSE;
  BOOL m_bPageErrorReported = FALSE;
  BOOL m_bPagesComposed = FALSE;
  // Set by a chart page whose results could not be made fresh: the print stops there.
  BOOL m_bPrintStopped = FALSE;
  // The pages are played into the print preview (chart pages lay out for it).
  BOOL m_bPrintPreview = FALSE;

 protected:
  // Writes "OutputLanguage" and, when the language changes, reads the texts that follow the
  // output language again in it.
  static void WriteOutputLanguage(BOOL french);
  // The control of binder i refreshed and given the focus.
  void FocusBinder(int i);
  IConceptFrame* GetFrame() const;
  // The "Calculate Insurance Premium" button of the forms that fund an amount: its caption
  // (before the form's first update), and its message, the string messageId filled with the
  // amount funded, the premium and the case's premium years.
  void ShowPremiumButtonCaption(UINT button);
  CString FormatPremiumMessage(UINT messageId, const CMoney& funded, double premium) const;

 private:
  CBitmap m_patternBitmap;
};
