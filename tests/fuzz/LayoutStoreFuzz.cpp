// The layout store on arbitrary bytes: every entry found and walked through its accessors.
#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CLayoutTableField.h"
#include "platform/MessageBox.h"
#include "tests/fuzz/StoreFuzzSupport.h"

namespace {
// Adds up what the accessors return so that each one is really called. A table field calls this
// again for its columns, so a table nested in a column is walked too.
std::size_t Walk(const CLayoutField* f) {
  std::size_t sum = f->GetKind() + f->GetFlags() + static_cast<std::size_t>(f->GetName().GetLength());
  for (int p = 0; p < 8; ++p) sum += static_cast<unsigned char>(f->GetPictureChar(p));
  if (auto* table = dynamic_cast<const CLayoutTableField*>(f))
    for (int c = 0; c < table->GetColumnCount(); ++c) sum += Walk(table->GetColumn(c));
  return sum;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Held by a static pointer and not deleted, so the recorder is still there while other statics
  // are destroyed at exit.
  static MessageBoxRecorder* boxes = new MessageBoxRecorder;
  boxes->boxes.clear();
  const std::string& path = FuzzStorePath("FINOVAR.WCR");
  // The file must be on disk before the store below opens it by path; each run replaces the last
  // input.
  WriteFuzzStore(path, data, size);
  CLayoutFile store(path.c_str());
  std::size_t sum = 0;
  for (int i = 0; i < store.GetEntryCount(); ++i) {
    std::string name = store.GetIndexName(i);
    // The layouts are fetched by the index that the name lookup returns, not by i, so the search
    // is exercised as well.
    int index = store.Find(name.c_str());
    if (const CFormLayout* form = store.GetFormLayout(index))
      for (int k = 0; k < form->GetFieldCount(); ++k) sum += Walk(form->GetField(k));
    if (CReportLayout* report = store.GetReportLayout(index)) {
      // Starts at -1 and includes the size itself, to ask for codes past both ends: a size of 3
      // asks for -1 to 3.
      for (int code = -1; code <= report->GetCaptionMapSize(); ++code)
        sum += std::string(report->GetCaptionText(code)).size();
      for (int t = 0; t < report->GetTableCount(); ++t) {
        const CLayoutTable* table = report->GetTable(t);
        for (int h = 0; h < table->GetHeadingCount(); ++h) sum += table->GetHeading(h)->GetColumnReference();
        for (int c = 0; c < table->GetColumnCount(); ++c) sum += table->GetColumn(c)->GetCaseDataColumn();
      }
      for (int l = 0; l < report->GetColumnListCount(); ++l) sum += static_cast<std::size_t>(report->GetColumnList(l)->GetSeriesCount());
      sum += static_cast<std::size_t>(report->GetBodyParagraphKey().GetLength());
    }
  }
  (void)sum;
  return 0;
}
