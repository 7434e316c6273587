#include "platform/win/ResourceFormats.h"

#include <cstring>

namespace {

// Every block starts with a four-byte tag, so a block of one kind is never read as another.
constexpr char kDialogTag[] = "DLG1";
constexpr char kMenuTag[] = "MNU1";
constexpr char kAccelTag[] = "ACC1";
constexpr char kToolbarTag[] = "TBR1";
constexpr char kVersionTag[] = "VER1";
// Menus nest; deeper than this is not a menu the program could show.
constexpr int kMaxMenuDepth = 8;

class Writer {
 public:
  explicit Writer(const char* tag) {
    for (int i = 0; i < 4; ++i) m_out.push_back(static_cast<unsigned char>(tag[i]));
  }
  void U32(DWORD v) {
    for (int i = 0; i < 4; ++i) m_out.push_back(static_cast<unsigned char>(v >> (8 * i)));
  }
  void I32(int v) { U32(static_cast<DWORD>(v)); }
  void Str(const std::string& s) {
    U32(static_cast<DWORD>(s.size()));
    for (char c : s) m_out.push_back(static_cast<unsigned char>(c));
  }
  ResourceBlob Take() { return std::move(m_out); }

 private:
  ResourceBlob m_out;
};

class Reader {
 public:
  Reader(const unsigned char* data, std::size_t size, const char* tag) : m_p(data), m_n(size) {
    if (!data || size < 4 || std::memcmp(data, tag, 4) != 0) m_ok = false;
    else m_at = 4;
  }
  bool Ok() const { return m_ok; }
  bool AtEnd() const { return m_at == m_n; }
  DWORD U32() {
    if (!m_ok || m_n - m_at < 4) {
      m_ok = false;
      return 0;
    }
    DWORD v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<DWORD>(m_p[m_at + i]) << (8 * i);
    m_at += 4;
    return v;
  }
  int I32() { return static_cast<int>(U32()); }
  std::string Str() {
    DWORD len = U32();
    if (!m_ok || len > m_n - m_at) {
      m_ok = false;
      return {};
    }
    std::string s(reinterpret_cast<const char*>(m_p + m_at), len);
    m_at += len;
    return s;
  }
  // A count that must fit in what is left, at least minBytes per element.
  DWORD Count(std::size_t minBytes) {
    DWORD n = U32();
    if (m_ok && minBytes > 0 && n > (m_n - m_at) / minBytes) m_ok = false;
    return m_ok ? n : 0;
  }

 private:
  const unsigned char* m_p;
  std::size_t m_n;
  std::size_t m_at = 0;
  bool m_ok = true;
};

void WriteMenuItems(Writer& w, const std::vector<MenuItem>& items) {
  w.U32(static_cast<DWORD>(items.size()));
  for (const MenuItem& m : items) {
    w.Str(m.text);
    w.U32(m.id);
    w.U32(m.flags);
    WriteMenuItems(w, m.children);
  }
}

bool ReadMenuItems(Reader& r, std::vector<MenuItem>& items, int depth) {
  if (depth > kMaxMenuDepth) return false;
  DWORD n = r.Count(16);
  for (DWORD i = 0; i < n && r.Ok(); ++i) {
    MenuItem m;
    m.text = r.Str();
    m.id = r.U32();
    m.flags = r.U32();
    if (!ReadMenuItems(r, m.children, depth + 1)) return false;
    items.push_back(std::move(m));
  }
  return r.Ok();
}

}  // namespace

ResourceBlob EncodeDialog(const DialogTemplate& t) {
  Writer w(kDialogTag);
  w.U32(t.style);
  w.U32(t.exStyle);
  w.I32(t.x);
  w.I32(t.y);
  w.I32(t.cx);
  w.I32(t.cy);
  w.Str(t.caption);
  w.Str(t.menu);
  w.Str(t.className);
  w.I32(t.fontSize);
  w.Str(t.fontFace);
  w.U32(static_cast<DWORD>(t.items.size()));
  for (const DialogItem& i : t.items) {
    w.Str(i.className);
    w.Str(i.text);
    w.I32(i.id);
    w.U32(i.style);
    w.U32(i.exStyle);
    w.I32(i.x);
    w.I32(i.y);
    w.I32(i.cx);
    w.I32(i.cy);
  }
  return w.Take();
}

std::optional<DialogTemplate> DecodeDialog(const unsigned char* data, std::size_t size) {
  Reader r(data, size, kDialogTag);
  DialogTemplate t;
  t.style = r.U32();
  t.exStyle = r.U32();
  t.x = r.I32();
  t.y = r.I32();
  t.cx = r.I32();
  t.cy = r.I32();
  t.caption = r.Str();
  t.menu = r.Str();
  t.className = r.Str();
  t.fontSize = r.I32();
  t.fontFace = r.Str();
  DWORD n = r.Count(36);
  for (DWORD k = 0; k < n && r.Ok(); ++k) {
    DialogItem i;
    i.className = r.Str();
    i.text = r.Str();
    i.id = r.I32();
    i.style = r.U32();
    i.exStyle = r.U32();
    i.x = r.I32();
    i.y = r.I32();
    i.cx = r.I32();
    i.cy = r.I32();
    t.items.push_back(std::move(i));
  }
  if (!r.Ok() || !r.AtEnd()) return std::nullopt;
  return t;
}

ResourceBlob EncodeMenu(const MenuTemplate& t) {
  Writer w(kMenuTag);
  WriteMenuItems(w, t.items);
  return w.Take();
}

std::optional<MenuTemplate> DecodeMenu(const unsigned char* data, std::size_t size) {
  Reader r(data, size, kMenuTag);
  MenuTemplate t;
  if (!r.Ok() || !ReadMenuItems(r, t.items, 0) || !r.AtEnd()) return std::nullopt;
  return t;
}

ResourceBlob EncodeAccelerators(const AcceleratorTable& t) {
  Writer w(kAccelTag);
  w.U32(static_cast<DWORD>(t.entries.size()));
  for (const Accelerator& a : t.entries) {
    w.U32(a.flags);
    w.U32(a.key);
    w.U32(a.command);
  }
  return w.Take();
}

std::optional<AcceleratorTable> DecodeAccelerators(const unsigned char* data, std::size_t size) {
  Reader r(data, size, kAccelTag);
  AcceleratorTable t;
  DWORD n = r.Count(12);
  for (DWORD k = 0; k < n && r.Ok(); ++k) {
    Accelerator a;
    a.flags = static_cast<BYTE>(r.U32());
    a.key = static_cast<WORD>(r.U32());
    a.command = static_cast<WORD>(r.U32());
    t.entries.push_back(a);
  }
  if (!r.Ok() || !r.AtEnd()) return std::nullopt;
  return t;
}

ResourceBlob EncodeToolbar(const ToolbarTemplate& t) {
  Writer w(kToolbarTag);
  w.I32(t.buttonWidth);
  w.I32(t.buttonHeight);
  w.U32(static_cast<DWORD>(t.commands.size()));
  for (UINT c : t.commands) w.U32(c);
  return w.Take();
}

std::optional<ToolbarTemplate> DecodeToolbar(const unsigned char* data, std::size_t size) {
  Reader r(data, size, kToolbarTag);
  ToolbarTemplate t;
  t.buttonWidth = r.I32();
  t.buttonHeight = r.I32();
  DWORD n = r.Count(4);
  for (DWORD k = 0; k < n && r.Ok(); ++k) t.commands.push_back(r.U32());
  if (!r.Ok() || !r.AtEnd()) return std::nullopt;
  return t;
}

ResourceBlob EncodeVersion(const VersionInfo& v) {
  Writer w(kVersionTag);
  for (WORD x : v.fileVersion) w.U32(x);
  for (WORD x : v.productVersion) w.U32(x);
  w.U32(v.language);
  w.U32(static_cast<DWORD>(v.strings.size()));
  for (const auto& [key, value] : v.strings) {
    w.Str(key);
    w.Str(value);
  }
  return w.Take();
}

std::optional<VersionInfo> DecodeVersion(const unsigned char* data, std::size_t size) {
  Reader r(data, size, kVersionTag);
  VersionInfo v;
  for (WORD& x : v.fileVersion) x = static_cast<WORD>(r.U32());
  for (WORD& x : v.productVersion) x = static_cast<WORD>(r.U32());
  v.language = static_cast<WORD>(r.U32());
  DWORD n = r.Count(8);
  for (DWORD k = 0; k < n && r.Ok(); ++k) {
    std::string key = r.Str();
    std::string value = r.Str();
    v.strings.emplace_back(std::move(key), std::move(value));
  }
  if (!r.Ok() || !r.AtEnd()) return std::nullopt;
  return v;
}
