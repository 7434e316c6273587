/*
 * Turns YAML layout files into one binary string: an index of names and offsets, followed by the
 * bytes of the entries. CompileLayoutStore opens each source, finds its type and passes the root
 * to Form or Report, which append to an Out in a fixed order. Form writes its fields through
 * Field, which calls itself for the columns of a table; Report goes through Table, Lines and
 * Chart. Nothing in the bytes names an item, so the order, the widths and the counts written ahead
 * of lists are the format. Checks run while the bytes are written, and the store is returned after
 * the last source has passed.
 */
#include "tools/LayoutStoreCompiler.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "forms/stores/CLayoutCell.h"
#include "forms/stores/CLayoutField.h"
#include "forms/stores/CLayoutHeading.h"
#include "platform/LittleEndian.h"
#include "tools/DataSource.h"

namespace {

// Byte buffer behind the writers. The integer methods keep just the low bits, so u8(300) would
// store 44; callers check the range of a value or count first.
class Out {
 public:
  void u8(long long v) { m_bytes += static_cast<char>(v & 0xFF); }
  void u16(long long v) { le::AppendWord(m_bytes, static_cast<unsigned>(v)); }
  void u32(long long v) { le::AppendDword(m_bytes, static_cast<unsigned>(v)); }
  // Narrows to single precision and copies the bit pattern through memcpy, which avoids an
  // aliasing cast. 1.5 goes out as the double word 0x3FC00000.
  void f32(double d) {
    float f = static_cast<float>(d);
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    u32(bits);
  }
  // Writes the low half before the high half, which keeps the whole eight bytes little-endian. 1.0
  // gives the double words 0 and 0x3FF00000.
  void f64(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    u32(static_cast<long long>(bits & 0xFFFFFFFFu));
    u32(static_cast<long long>(bits >> 32));
  }
  // One length byte, then the characters without a terminator. An empty string is a single zero
  // byte, and a string may have at most 255 bytes for the length to be true.
  void text(const std::string& s) { u8(static_cast<long long>(s.size())); m_bytes += s; }
  void raw(const std::string& s) { m_bytes += s; }
  const std::string& str() const { return m_bytes; }

 private:
  std::string m_bytes;
};

const std::vector<std::pair<std::string, unsigned>> kKindNames = {
    {"text", 1}, {"short", 2}, {"long", 3}, {"currency", 4}, {"number", 5}, {"list", 6}, {"static", 7},
    {"table", 8}, {"kind9", 9}, {"kind10", 10}, {"kind11", 11}, {"kind12", 12}, {"yesno", 13}, {"kind14", 14}};
// The bits for a name, picture and default have no names here, because Field sets them itself when
// the matching key is present.
const std::vector<std::pair<std::string, unsigned>> kFieldFlags = {
    {"active", CLayoutField::kActive}, {"disabled", CLayoutField::kDisabled},
    {"two_decimals", CLayoutField::kTwoDecimals}, {"percent", CLayoutField::kPercent},
    {"dollar_sign", CLayoutField::kDollarSign}, {"row_caption", CLayoutField::kRowCaption}};
const std::vector<std::pair<std::string, unsigned>> kColumnFlags = {
    {"line", CLayoutCell::kRightLine}, {"percent", CLayoutCell::kPercent},
    {"two_decimals", CLayoutCell::kTwoDecimals}, {"case_data", CLayoutCell::kCaseDataColumn}};
const std::vector<std::pair<std::string, unsigned>> kTableFlags = {{"no_results", 2}};
// "note" in this list is a flag bit that gets stored; it has nothing to do with the "note:" key of
// a chart, which is accepted and dropped.
const std::vector<std::pair<std::string, unsigned>> kChartFlags = {{"axis_titles", 1}, {"note", 2}};

unsigned Kind(const DataSource& src, const YAML::Node& node) {
  // Names are tried first; a scalar that matches none is read as a number, so "yesno" and 13 give
  // the same kind.
  if (node.IsScalar())
    for (const auto& [name, value] : kKindNames)
      if (node.Scalar() == name) return value;
  return static_cast<unsigned>(src.Integer(node, "a field kind (a name or 1 to 14)", 1, 14));
}

// Insists on the exact count because these blocks carry no length of their own: one byte too few
// would shift whatever follows.
void Bytes(const DataSource& src, const YAML::Node& node, const char* what, std::size_t count, Out& out) {
  src.NeedSequence(node, what);
  if (node.size() != count) src.Fail(node, std::string(what) + " must list " + std::to_string(count) + " bytes");
  for (const YAML::Node& b : node) out.u8(src.Integer(b, what, 0, 255));
}

// Writes one field or, with column set, one table column. The common head takes 11 bytes (kind 2,
// placement 3, width, style, label and help 1 each, flags 2), then comes the name if there is one,
// then the data of the kind. A currency field without a name is thus 11 + 8 = 19 bytes.
void Field(const DataSource& src, const YAML::Node& f, bool column, Out& out) {
  src.NeedMap(f, "a field");
  src.OnlyKeys(f, {"kind", "label", "help", "width", "no_label", "style", "placement", "name", "flags", "default",
                   "picture", "decimals", "height", "section", "value", "text", "columns", "table_header", "note"});
  unsigned kind = Kind(src, src.Need(f, "kind"));
  // Kind 8 is not accepted here, so a table cannot hold a table and the recursion ends after one
  // level.
  if (column && !((kind >= 1 && kind <= 5) || kind == 13))
    src.Fail(f["kind"], "a table column must be of kind text, short, long, currency, number or yesno");
  // A key that the kind has no place for is an error, since its value would otherwise vanish from
  // the output unnoticed.
  auto allowed = [&](const char* key, std::initializer_list<unsigned> kinds) {
    if (f[key] && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
      src.Fail(f[key], std::string("\"") + key + "\" does not belong to a field of kind " + std::to_string(kind));
  };
  allowed("default", {2, 3, 4, 5, 6, 13});
  allowed("picture", {1, 2, 3});
  allowed("decimals", {5});
  allowed("height", {6});
  allowed("section", {6, 13});
  allowed("value", {1, 6, 10, 12});
  allowed("text", {7});
  allowed("columns", {8});
  allowed("table_header", {8});

  unsigned flags = f["flags"] ? src.Flags(f["flags"], "the field flags", kFieldFlags, 0xFFFF) : 0;
  // Bits given as numbers that announce data must come with it: the reader would take the
  // bytes that follow for the missing name, picture or text.
  auto needs = [&](unsigned bit, bool read, const char* key) {
    if ((flags & bit) && read && !f[key])
      src.Fail(f["flags"], "flag " + std::to_string(bit) + " needs \"" + key + "\"");
  };
  // The middle argument tells whether a field of this kind carries the item. A picture bit on a
  // currency field passes, as no picture text belongs to kind 4, while on a text field it demands
  // the key.
  needs(CLayoutField::kHasName, true, "name");
  needs(CLayoutField::kHasPicture, kind >= 1 && kind <= 3, "picture");
  needs(CLayoutField::kHasDefault, kind == 7, "text");
  // "default" and "text" share one bit. They cannot meet in one field, because allowed admits
  // "text" for kind 7 alone and "default" for other kinds.
  if (f["default"]) flags |= CLayoutField::kHasDefault;
  if (f["text"]) flags |= CLayoutField::kHasDefault;
  if (f["picture"]) flags |= CLayoutField::kHasPicture;
  if (f["name"]) flags |= CLayoutField::kHasName;

  out.u16(kind);
  if (f["placement"]) Bytes(src, f["placement"], "placement", 3, out);
  else out.raw(std::string(3, '\0'));
  out.u8(f["width"] ? src.Integer(f["width"], "width", 0, 255) : 0);
  long long style = f["style"] ? src.Integer(f["style"], "style", 0, 255) : 0;
  // Adds the bit to a given style and never clears it: no_label: false leaves a style byte that
  // already has the bit unchanged.
  if (f["no_label"] && src.Flag(f["no_label"], "no_label")) style |= CLayoutField::kStyleNoLabel;
  out.u8(style);
  out.u8(f["label"] ? src.Integer(f["label"], "label", 0, 255) : static_cast<long long>(CLayoutField::kNoText));
  out.u8(f["help"] ? src.Integer(f["help"], "help", 0, 255) : static_cast<long long>(CLayoutField::kNoText));
  out.u16(flags);
  if (f["name"]) out.text(src.Text(f["name"], "the field name"));

  // Writes nothing without the key, not even a zero length; the picture bit in the flags, already
  // written, announces the text.
  auto picture = [&] {
    if (f["picture"]) out.text(src.Text(f["picture"], "the picture text"));
  };
  // An undefined node when the key is absent, which tests false. The kinds with a default then
  // write zeros, so their data keeps its width, and the default bit tells a given 0 from none.
  YAML::Node def = f["default"];
  switch (kind) {
    case 1:
      out.u8(f["value"] ? src.Integer(f["value"], "value", 0, 255) : 0);
      picture();
      break;
    case 2:
      // Negative defaults are stored in two's complement, so -1 becomes 0xFFFF.
      out.u16(def ? src.Integer(def, "the default", -32768, 32767) : 0);
      picture();
      break;
    case 3:
      out.u32(def ? src.Integer(def, "the default", -2147483648LL, 2147483647LL) : 0);
      picture();
      break;
    case 4:
      out.f64(def ? src.Number(def, "the default") : 0.0);
      break;
    case 5:
      out.u8(f["decimals"] ? src.Integer(f["decimals"], "decimals", 0, 255) : 0);
      out.f64(def ? src.Number(def, "the default") : 0.0);
      break;
    case 6:
      out.u16(f["value"] ? src.Integer(f["value"], "value", 0, 0xFFFF) : 0);
      out.u8(f["height"] ? src.Integer(f["height"], "height", 0, 255) : 0);
      out.u8(def ? src.Integer(def, "the default choice", 0, 255) : 0);
      out.text(src.Text(src.Need(f, "section"), "the list's section name"));
      break;
    case 7:
      if (f["text"]) out.text(src.Text(f["text"], "the text"));
      break;
    case 8: {
      YAML::Node columns = src.Need(f, "columns");
      src.NeedSequence(columns, "columns");
      if (columns.size() > 255) src.Fail(columns, "a table has at most 255 columns");
      // The four header bytes are not adjacent in the output: the column count goes between the
      // third and the fourth. They are collected here first and then split, so [1, 2, 3, 4] with
      // two columns gives 1 2 3 2 4. The columns follow as complete field records.
      Out header;
      if (f["table_header"]) Bytes(src, f["table_header"], "table_header", 4, header);
      else header.raw(std::string(4, '\0'));
      std::string h = header.str();
      out.raw(h.substr(0, 3));
      out.u8(static_cast<long long>(columns.size()));
      out.raw(h.substr(3, 1));
      for (const YAML::Node& c : columns) Field(src, c, true, out);
      break;
    }
    case 10:
      out.u8(f["value"] ? src.Integer(f["value"], "value", 0, 255) : 0);
      break;
    case 12:
      out.u16(f["value"] ? src.Integer(f["value"], "value", 0, 0xFFFF) : 0);
      break;
    case 13:
      out.u8(def ? src.Integer(def, "the default (0 or 1)", 0, 1) : 0);
      out.text(src.Text(src.Need(f, "section"), "the yes/no section name"));
      break;
    default:
      break;  // kinds 9, 11 and 14 have no data of their own
  }
}

// Writes type byte 1, the flags word, the name, the header and then the fields. The count is
// checked against 255 before it is written, since it has one byte.
void Form(const DataSource& src, const YAML::Node& root, const std::string& name, Out& out) {
  src.OnlyKeys(root, {"form", "flags", "header", "fields"});
  out.u8(1);
  out.u16(root["flags"] ? src.Integer(root["flags"], "flags", 0, 0xFFFF) : 0);
  out.text(name);
  Out header;
  if (root["header"]) Bytes(src, root["header"], "header", 5, header);
  else header.raw(std::string(5, '\0'));
  YAML::Node fields = src.Need(root, "fields");
  src.NeedSequence(fields, "fields");
  if (fields.size() > 255) src.Fail(fields, "a form has at most 255 fields");
  std::string h = header.str();
  // The field count sits before the fifth header byte: [1, 2, 3, 4, 5] with six fields gives 1 2 3
  // 4 6 5.
  out.raw(h.substr(0, 4));
  out.u8(static_cast<long long>(fields.size()));
  out.raw(h.substr(4, 1));
  for (const YAML::Node& f : fields) Field(src, f, false, out);
}

// Writes two bytes, English before French. Without the key both are 1; with it both languages must
// be given, so a half-filled mapping is an error and does not fall back to 1.
void Lines(const DataSource& src, const YAML::Node& table, const char* key, Out& out) {
  YAML::Node lines = table[key];
  if (!lines) {
    out.u8(1);
    out.u8(1);
    return;
  }
  src.NeedMap(lines, key);
  src.OnlyKeys(lines, {"en", "fr"});
  out.u8(src.Integer(src.Need(lines, "en"), key, 0, 255));
  out.u8(src.Integer(src.Need(lines, "fr"), key, 0, 255));
}

// Writes the flags, a title marker, both counts and the two pairs of line counts, then the title
// record if any, the headings and the columns. The variable parts come last, after the bytes that
// tell their number.
void Table(const DataSource& src, const YAML::Node& t, Out& out) {
  src.NeedMap(t, "a table");
  src.OnlyKeys(t, {"flags", "title", "heading_lines", "caption_lines", "headings", "columns", "note"});
  // An absent list becomes an empty sequence, so the checks, counts and loops below need no
  // special case.
  YAML::Node headings = t["headings"] ? t["headings"] : YAML::Node(YAML::NodeType::Sequence);
  YAML::Node columns = t["columns"] ? t["columns"] : YAML::Node(YAML::NodeType::Sequence);
  src.NeedSequence(headings, "headings");
  src.NeedSequence(columns, "columns");
  if (headings.size() > 255 || columns.size() > 255) src.Fail(t, "a table has at most 255 headings and columns");
  out.u16(t["flags"] ? src.Flags(t["flags"], "the table flags", kTableFlags, 0xFFFF) : 0);
  // Says whether the three-byte title record (flags word and caption) follows the line counts.
  out.u8(t["title"] ? 1 : 0);
  out.u8(static_cast<long long>(headings.size()));
  out.u8(static_cast<long long>(columns.size()));
  Lines(src, t, "heading_lines", out);
  Lines(src, t, "caption_lines", out);
  if (YAML::Node title = t["title"]) {
    src.NeedMap(title, "title");
    src.OnlyKeys(title, {"caption", "flags"});
    out.u16(title["flags"] ? src.Integer(title["flags"], "flags", 0, 0xFFFF) : 0);
    out.u8(src.Integer(src.Need(title, "caption"), "caption", 0, 255));
  }
  long long k = static_cast<long long>(columns.size());
  for (const YAML::Node& h : headings) {
    src.NeedMap(h, "a heading");
    src.OnlyKeys(h, {"caption", "flags", "column", "last", "last_mark", "right", "width"});
    out.u16(h["flags"] ? src.Integer(h["flags"], "flags", 0, 0xFFFF) : 0);
    out.u8(src.Integer(src.Need(h, "caption"), "caption", 0, 255));
    // Placement, in the order CLayoutHeading reads it.
    out.u8(h["column"] ? src.Integer(h["column"], "column (1-based, 0 = none)", 0, k) : 0);
    // Counts from 0, unlike "column" above, which counts from 1: with four columns "last: true"
    // stores 3. It also overrides a given last_mark.
    long long mark = h["last_mark"] ? src.Integer(h["last_mark"], "last_mark", 0, 255) : 0;
    if (h["last"] && src.Flag(h["last"], "last")) mark = k - 1;
    out.u8(mark);
    out.f32(src.Number(src.Need(h, "right"), "right"));
    out.f32(src.Number(src.Need(h, "width"), "width"));
    // The 10 counts the placement bytes already written: column 1, mark 1 and two floats of 4.
    // Zeros fill the rest up to the fixed size, so a further placement value written above must
    // raise the 10.
    out.raw(std::string(CLayoutHeading::kPlacementSize - 10, '\0'));
  }
  for (const YAML::Node& c : columns) {
    src.NeedMap(c, "a column");
    src.OnlyKeys(c, {"caption", "flags", "right", "width", "case_column", "note"});
    unsigned flags = c["flags"] ? src.Flags(c["flags"], "the column flags", kColumnFlags, 0xFFFF) : 0;
    // The key sets the flag even when its value is 0. That keeps case_column: 0 apart from a
    // column without the key, which stores the same 0 byte.
    if (c["case_column"]) flags |= CLayoutCell::kCaseDataColumn;
    out.u16(flags);
    out.u8(src.Integer(src.Need(c, "caption"), "caption", 0, 255));
    // Placement, in the order CLayoutCell reads it.
    out.f32(src.Number(src.Need(c, "right"), "right"));
    out.f32(src.Number(src.Need(c, "width"), "width"));
    out.u8(c["case_column"] ? src.Integer(c["case_column"], "case_column", 0, 11) : 0);
    // Here 9 bytes of the placement are written: two floats of 4 and the case column byte.
    out.raw(std::string(CLayoutCell::kPlacementSize - 9, '\0'));
  }
}

// Writes four single bytes, the name, five chart bytes and the series. A chart without a name
// stores an empty text, one zero byte, so the chart bytes still follow directly.
void Chart(const DataSource& src, const YAML::Node& c, Out& out) {
  src.NeedMap(c, "a chart");
  src.OnlyKeys(c, {"name", "number", "flags", "chart_bytes", "axis_titles", "last_chart_bytes", "spare", "series", "note"});
  // Both keys would fill the same two bytes, so giving both is refused rather than letting one
  // win.
  if (c["axis_titles"] && c["last_chart_bytes"]) src.Fail(c, "a chart gives its last two bytes once: axis_titles or last_chart_bytes");
  YAML::Node series = c["series"] ? c["series"] : YAML::Node(YAML::NodeType::Sequence);
  src.NeedSequence(series, "series");
  if (series.size() > 255) src.Fail(series, "a chart has at most 255 series");
  unsigned flags = c["flags"] ? src.Flags(c["flags"], "the chart flags", kChartFlags, 255) : 0;
  // Bit 1 is "axis_titles" in kChartFlags; giving the titles sets it, so an author need not list
  // the flag as well.
  if (c["axis_titles"]) flags |= 1;
  out.u8(flags);
  out.u8(static_cast<long long>(series.size()));
  out.u8(c["number"] ? src.Integer(c["number"], "number", 0, 255) : 0);
  out.u8(c["spare"] ? src.Integer(c["spare"], "spare", 0, 255) : 0);
  out.text(c["name"] ? src.Text(c["name"], "the chart name") : std::string());
  if (c["chart_bytes"]) Bytes(src, c["chart_bytes"], "chart_bytes", 3, out);
  else out.raw(std::string(3, '\0'));
  // The last two chart bytes: the axis titles (which give the chart its own axes), or bytes
  // the concept's chart code reads for itself.
  if (c["axis_titles"]) Bytes(src, c["axis_titles"], "axis_titles", 2, out);
  else if (c["last_chart_bytes"]) Bytes(src, c["last_chart_bytes"], "last_chart_bytes", 2, out);
  else out.raw(std::string(2, '\0'));
  for (const YAML::Node& s : series) {
    src.NeedMap(s, "a series");
    src.OnlyKeys(s, {"chart", "caption", "column", "group"});
    // A series is a fixed record of seven bytes: two chart bytes, the caption, and the column and
    // group words.
    if (s["chart"]) Bytes(src, s["chart"], "chart", 2, out);
    else out.raw(std::string(2, '\0'));
    out.u8(src.Integer(src.Need(s, "caption"), "caption", 0, 255));
    out.u16(src.Integer(src.Need(s, "column"), "column", 0, 0xFFFF));
    out.u16(src.Integer(src.Need(s, "group"), "group", 0, 0xFFFF));
  }
}

// Writes type byte 4, the flags, the name, the title and the counts, then the caption map, tables,
// charts and closing texts. The flags must be complete before the first byte goes out, because
// they announce the texts at the very end.
void Report(const DataSource& src, const YAML::Node& root, const std::string& name, Out& out) {
  src.OnlyKeys(root, {"report", "flags", "title", "caption_map", "tables", "charts", "text16", "body_paragraph",
                      "introduction", "text128"});
  const char* textKeys[4] = {"text16", "body_paragraph", "introduction", "text128"};
  unsigned flags = root["flags"] ? static_cast<unsigned>(src.Integer(root["flags"], "flags", 0, 0xFFFF)) : 0;
  for (int i = 0; i < 4; ++i) {
    // The bits are 16, 32, 64 and 128 in the order of textKeys; body_paragraph with text128 gives
    // 32 + 128 = 160. A bit without its text is refused, as it would announce a text that is not
    // there.
    unsigned bit = 16u << i;
    if (root[textKeys[i]]) flags |= bit;
    else if (flags & bit) src.Fail(root["flags"], std::string("flag ") + std::to_string(bit) + " needs \"" + textKeys[i] + "\"");
  }
  YAML::Node map = root["caption_map"] ? root["caption_map"] : YAML::Node(YAML::NodeType::Sequence);
  YAML::Node tables = root["tables"] ? root["tables"] : YAML::Node(YAML::NodeType::Sequence);
  YAML::Node charts = root["charts"] ? root["charts"] : YAML::Node(YAML::NodeType::Sequence);
  src.NeedSequence(map, "caption_map");
  src.NeedSequence(tables, "tables");
  src.NeedSequence(charts, "charts");
  if (map.size() > 255 || tables.size() > 255 || charts.size() > 255)
    src.Fail(root, "a report has at most 255 captions, tables and charts");
  out.u8(4);
  out.u16(flags);
  out.text(name);
  out.u8(root["title"] ? src.Integer(root["title"], "title", 0, 255) : 0);
  out.u8(static_cast<long long>(map.size()));
  out.u8(static_cast<long long>(tables.size()));
  out.u8(static_cast<long long>(charts.size()));
  for (const YAML::Node& m : map) out.u8(src.Integer(m, "a caption map entry", 0, 255));
  for (const YAML::Node& t : tables) Table(src, t, out);
  for (const YAML::Node& c : charts) Chart(src, c, out);
  // Must run in the order of the bits above: the texts carry no key, so bit and position alone
  // tell them apart.
  for (int i = 0; i < 4; ++i)
    if (root[textKeys[i]]) out.text(src.Text(root[textKeys[i]], textKeys[i]));
}

}  // namespace

std::string CompileLayoutStore(const std::vector<std::string>& sourceFiles) {
  // The map sorts by name, so the index comes out in name order whatever the order of the source
  // files. The file path is kept for the message about a duplicate.
  std::map<std::string, std::pair<std::string, std::string>> entries;  // name -> (bytes, file)
  for (const std::string& path : sourceFiles) {
    DataSource src(path);
    const YAML::Node& root = src.Root();
    const char* types[3] = {"form", "report", "empty"};
    int found = 0;
    const char* type = nullptr;
    for (const char* t : types)
      if (root[t]) {
        ++found;
        type = t;
      }
    if (found != 1) src.Fail(root, "a layout file names exactly one of form:, report: or empty:");
    std::string name = src.Text(root[type], "the layout name", 30);
    if (name.empty()) src.Fail(root[type], "the layout name is empty");
    if (entries.count(name))
      src.Fail(root[type], "layout " + name + " is also defined in " + entries[name].second);
    Out out;
    if (std::strcmp(type, "form") == 0) {
      Form(src, root, name, out);
    } else if (std::strcmp(type, "report") == 0) {
      Report(src, root, name, out);
    } else {
      // The body of an empty entry is this one type byte; its name appears in the index alone.
      src.OnlyKeys(root, {"empty"});
      out.u8(2);
    }
    entries[name] = {out.str(), path};
  }
  Out index;
  index.u16(static_cast<long long>(entries.size()));
  std::string body;
  // Offsets count from the start of the store: 2 bytes for the entry count, then 35 for each index
  // record (31 for the name, 4 for the offset). With two entries the first body starts at 72, and
  // if it is one byte long the second starts at 73.
  std::size_t offset = 2 + 35 * entries.size();
  for (const auto& [name, entry] : entries) {
    std::string field = name;
    // Pads the name with zeros to the fixed field width. A name of at most 30 bytes leaves at
    // least one zero at the end; one over 31 would be cut.
    field.resize(31, '\0');
    index.raw(field);
    index.u32(static_cast<long long>(offset));
    offset += entry.first.size();
    body += entry.first;
  }
  return index.str() + body;
}
