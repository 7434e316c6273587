// Compiles layouts (one YAML file each) into the layout store FINOVAR.WCR.
//
// A form layout (field i becomes control 1200 + i; texts index the section "ST_" + name):
//   form: IDD_RP_ER
//   flags: 0                      # the entry's flags word (optional)
//   header: [0, 0, 0, 0, 0]       # the five header bytes besides the field count (optional)
//   fields:
//     - kind: currency            # text short long currency number list static table
//                                 # kind9 kind10 kind11 kind12 yesno kind14 (or 1 to 14)
//       label: 3                  # text index of the label (255 or left out: none)
//       help: 4                   # text index of the help line
//       width: 10                 # most characters of a text field or column
//       no_label: true            # style bit 8 (or style: <byte>)
//       placement: [0, 0, 0]      # the three placement bytes
//       name: CaseName            # a name text (flag 64)
//       flags: [active, disabled, two_decimals, percent, dollar_sign]
//       default: 2500             # the kind's default (flag 1)
//       picture: "AA9"            # kinds 1 to 3 (flag 4)
//       decimals: 2               # number
//       height: 5, section: LIST_X, value: 0   # list (section also for yesno)
//       text: "..."               # static (flag 1)
//       columns: [fields]         # table: columns of kinds 1 to 5 and yesno
//       table_header: [0, 0, 0, 0] # a table's header bytes besides the column count
//       value: 0                  # kind10 (byte), kind12 (16-bit), spare byte of a text field
//
// A report layout (texts index the section "ST_" + name):
//   report: IDI_RP_ER
//   title: 7                      # text index of the report's title
//   caption_map: [10, 11, 12]     # caption code c -> text index
//   body_paragraph: FF_RP_ER      # flag 32;  introduction: (flag 64); text16, text128
//   flags: 0                      # further flag bits (optional)
//   tables:
//     - flags: [no_results]
//       title: {caption: 0, flags: 0}
//       heading_lines: {en: 3, fr: 3}
//       caption_lines: {en: 2, fr: 2}
//       headings: [{caption: 1, column: 2, last: true, right: 3.5, width: 2.0, flags: 0}]
//       columns: [{caption: 2, right: 1.5, width: 1.0, flags: [line, percent, two_decimals,
//                  case_data], case_column: 3}]
//   charts:
//     - name: Chart1
//       number: 3
//       flags: [axis_titles, note]
//       chart_bytes: [0, 0, 0]    # the first three chart bytes
//       axis_titles: [40, 41]     # chart bytes 4 and 5
//       spare: 0
//       series: [{chart: [0, 0], caption: 2, column: 1, group: 0}]
//
// An empty entry (type 2): just "empty: NAME". Fields, tables, columns and charts may carry
// a "note:" of free text for the data author; it is not compiled.
#pragma once
#include <string>
#include <vector>

// The whole store for these layout files; throws SourceError.
std::string CompileLayoutStore(const std::vector<std::string>& sourceFiles);
