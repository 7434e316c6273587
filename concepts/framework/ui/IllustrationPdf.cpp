/*
 * Prints a view's illustration to a PDF with no dialog. Input, calculation and composition are
 * checked in that order, since each step builds on the one before, and the first to fail gives the
 * caller its reason. The pages then go to a temporary file that takes the target's name only once
 * painting has succeeded.
 */
#include "concepts/framework/ui/IllustrationPdf.h"

#include <unistd.h>

#include <QPrinter>
#include <filesystem>
#include <string>

#include "concepts/framework/CConceptView.h"
#include "concepts/framework/ui/IllustrationPrinter.h"
#include "platform/DosPath.h"

BOOL PrintIllustrationToPdf(CConceptView& view, const CString& path, CString* error) {
  auto fail = [error](const std::string& why) {
    if (error != nullptr) *error = why.c_str();
    return FALSE;
  };
  std::string target = path.ToStdString();
  if (target.empty()) return fail("No file was named for the illustration.");
  // A colon in second place marks a DOS path such as C:\OUT\A.PDF.
  if (target.size() >= 2 && target[1] == ':') target = MapPathToHost(target.c_str());
  if (!view.ValidateAll(TRUE)) return fail("The concept's inputs were refused; the illustration was not printed.");
  if (!view.EnsureCalculated()) return fail("The illustration could not be calculated; it was not printed.");
  if (!view.OnPreparePrinting()) return fail("The illustration has no pages.");

  // The process id keeps two processes printing to one target from writing the same partial file.
  const std::string partial = target + ".part-" + std::to_string(getpid());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(partial));
  printer.setCreator("FINOVAR");
  PrepareIllustrationPrinter(printer);
  std::error_code ec;
  if (!PaintIllustrationPages(view, printer, 1, view.m_nPageCount)) {
    std::filesystem::remove(partial, ec);
    return fail(view.m_bPrintStopped ? "The illustration could not be calculated; it was not printed."
                                     : "The PDF file " + target + " could not be written.");
  }
  std::filesystem::rename(partial, target, ec);
  if (ec) {
    // The error_code overload does not throw, so the reason below still reaches the caller.
    std::filesystem::remove(partial, ec);
    return fail("The PDF file " + target + " could not be written.");
  }
  return TRUE;
}
