// The system's file and print dialogs speak the interface language: their labels and
// buttons take texts of the Windows-text section when they open (Qt's own translations
// cover what the section has no text for).
#pragma once
#include <memory>

#include "platform/WinTypes.h"

class QFileDialog;
class QFont;
class QFontDialog;
class QPrintDialog;
class QPrinter;
class QWidget;

// Look in 76, File name 77, Files of type 78, Cancel 81, Open 82 or Save 83.
void ApplyFileDialogCaptions(QFileDialog& dialog, BOOL open);

// The print dialog (Print, or Print Setup when setup is TRUE): title 105 or 104. It always
// offers printing to a PDF file: on a machine without a printer that is the only output.
class CMyPrintDialog {
 public:
  CMyPrintDialog(QPrinter* printer, BOOL setup, QWidget* parent);
  ~CMyPrintDialog();
  int DoModal();  // IDOK or IDCANCEL
  QPrintDialog* Dialog() const { return m_pDialog.get(); }
  static CMyPrintDialog* Active();

 private:
  std::unique_ptr<QPrintDialog> m_pDialog;
};

// The Fonts command's dialog: title 106, Font 107, Font style 108, Size 109, Sample 110,
// Cancel 81; scalable fonts only, sizes from 10 to 14 points (another size is refused
// and the dialog stays open).
class CMyFontDialog {
 public:
  static constexpr int kMinSize = 10, kMaxSize = 14;
  CMyFontDialog(const QFont& initial, QWidget* parent);
  ~CMyFontDialog();
  int DoModal();  // IDOK or IDCANCEL
  QFont GetFont() const;
  // Shows the font as the current one, its style included.
  void SetFont(const QFont& font);
  QFontDialog* Dialog() const;
  static CMyFontDialog* Active();
  // The Windows pitch-and-family byte of a face: fixed or variable pitch, and its family.
  static int PitchAndFamilyOf(const QFont& font);

 private:
  std::unique_ptr<QFontDialog> m_pDialog;
};

// Loads Qt's own translations of the interface language (French, else none).
void UseToolkitTranslations(bool french);
