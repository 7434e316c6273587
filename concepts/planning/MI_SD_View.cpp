/*
 * Supplies the dialog, names and help ids with which SplitDollarView runs as this concept; the
 * behaviour itself comes from the base classes.
 */
#include "concepts/planning/MI_SD_View.h"

// The 4 is the MFC schema number: reading a record stored under another number fails.
IMPLEMENT_SERIAL(MI_SD_Record, SplitDollarRecord, 4)
IMPLEMENT_DYNCREATE(MI_SD_View, CFormView)

namespace {
const DWORD kHelpIds[] = {1200, 152144, 1201, 152145, 1202, 152146, 1203, 152147, 1204, 152148, 1205, 152149,
                          1206, 152150, 1207, 152151, 1208, 152152, 1209, 152153, 1210, 152154, 1211, 152155,
                          1212, 152001, 1213, 152002, 0,    0};
}  // namespace

const SplitDollarNames MI_SD_View::kNames = {kDialog, "IDD_MI_SD", "IDI_MI_SD", "FF_MI_SD_%c%cSPLIT_TEXT", kHelpIds};

MI_SD_View::MI_SD_View() : SplitDollarView(kNames) {}
