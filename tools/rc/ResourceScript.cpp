#include "tools/rc/ResourceScript.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/Cp1252.h"
#include "platform/win/Resources.h"
#include "platform/win/WinUser.h"

namespace {

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

std::string ReadHostFile(const std::string& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  *ok = static_cast<bool>(in);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string DirOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// The symbols a script may use without defining them: the Windows style and key names.
const std::map<std::string, long>& BuiltIns() {
  static const std::map<std::string, long> names = {
      {"WS_OVERLAPPED", WS_OVERLAPPED}, {"WS_POPUP", WS_POPUP}, {"WS_CHILD", WS_CHILD},
      {"WS_VISIBLE", WS_VISIBLE}, {"WS_DISABLED", WS_DISABLED}, {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS},
      {"WS_CLIPCHILDREN", WS_CLIPCHILDREN}, {"WS_CAPTION", WS_CAPTION}, {"WS_BORDER", WS_BORDER},
      {"WS_DLGFRAME", WS_DLGFRAME}, {"WS_VSCROLL", WS_VSCROLL}, {"WS_HSCROLL", WS_HSCROLL},
      {"WS_SYSMENU", WS_SYSMENU}, {"WS_THICKFRAME", WS_THICKFRAME}, {"WS_GROUP", WS_GROUP},
      {"WS_TABSTOP", WS_TABSTOP}, {"WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE},
      {"WS_EX_STATICEDGE", WS_EX_STATICEDGE}, {"WS_EX_TRANSPARENT", WS_EX_TRANSPARENT},
      {"DS_SETFONT", DS_SETFONT}, {"DS_MODALFRAME", DS_MODALFRAME}, {"DS_3DLOOK", DS_3DLOOK},
      {"DS_CONTROL", DS_CONTROL}, {"DS_CENTER", DS_CENTER},
      {"ES_LEFT", ES_LEFT}, {"ES_CENTER", ES_CENTER}, {"ES_RIGHT", ES_RIGHT}, {"ES_MULTILINE", ES_MULTILINE},
      {"ES_UPPERCASE", ES_UPPERCASE}, {"ES_AUTOHSCROLL", ES_AUTOHSCROLL}, {"ES_READONLY", ES_READONLY},
      {"ES_NUMBER", ES_NUMBER},
      {"BS_PUSHBUTTON", BS_PUSHBUTTON}, {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON}, {"BS_CHECKBOX", BS_CHECKBOX},
      {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX}, {"BS_RADIOBUTTON", BS_RADIOBUTTON},
      {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON}, {"BS_GROUPBOX", BS_GROUPBOX}, {"BS_OWNERDRAW", BS_OWNERDRAW},
      {"SS_LEFT", SS_LEFT}, {"SS_CENTER", SS_CENTER}, {"SS_RIGHT", SS_RIGHT}, {"SS_ICON", SS_ICON},
      {"SS_BITMAP", SS_BITMAP}, {"SS_NOPREFIX", SS_NOPREFIX}, {"SS_SUNKEN", SS_SUNKEN},
      {"CBS_SIMPLE", CBS_SIMPLE}, {"CBS_DROPDOWN", CBS_DROPDOWN}, {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
      {"CBS_SORT", CBS_SORT}, {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL},
      {"LBS_NOTIFY", LBS_NOTIFY}, {"LBS_SORT", LBS_SORT}, {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
      {"VK_BACK", VK_BACK}, {"VK_TAB", VK_TAB}, {"VK_RETURN", VK_RETURN}, {"VK_ESCAPE", VK_ESCAPE},
      {"VK_PRIOR", VK_PRIOR}, {"VK_NEXT", VK_NEXT}, {"VK_END", VK_END}, {"VK_HOME", VK_HOME},
      {"VK_LEFT", VK_LEFT}, {"VK_UP", VK_UP}, {"VK_RIGHT", VK_RIGHT}, {"VK_DOWN", VK_DOWN},
      {"VK_INSERT", VK_INSERT}, {"VK_DELETE", VK_DELETE}, {"VK_F1", VK_F1}, {"VK_F2", VK_F2},
      {"VK_F3", VK_F3}, {"VK_F4", VK_F4}, {"VK_F5", VK_F5}, {"VK_F6", VK_F6}, {"VK_F7", VK_F7},
      {"VK_F8", VK_F8}, {"VK_F9", VK_F9}, {"VK_F10", VK_F10}, {"VK_F11", VK_F11}, {"VK_F12", VK_F12},
      {"LANG_ENGLISH", 0x09}, {"LANG_FRENCH", 0x0C}, {"SUBLANG_ENGLISH_US", 1}, {"SUBLANG_ENGLISH_CAN", 4},
      {"SUBLANG_FRENCH_CANADIAN", 3}, {"SUBLANG_DEFAULT", 1}, {"LANG_NEUTRAL", 0}, {"SUBLANG_NEUTRAL", 0},
      {"IDOK", 1}, {"IDCANCEL", 2}, {"IDC_STATIC", -1},
  };
  return names;
}

enum class Tok { End, Word, Number, String, Punct };

struct Token {
  Tok kind = Tok::End;
  std::string text;  // words upper-cased as written; strings already unescaped (UTF-8)
  long value = 0;
  int line = 0;
  int file = 0;  // index into the compiler's file names
};

class Compiler {
 public:
  Compiler(const ResourceScriptOptions& options) : m_options(options) {
    if (!m_options.readFile) m_options.readFile = ReadHostFile;
  }

  std::vector<CompiledResource> Run(const std::string& text, const std::string& file) {
    Lex(text, file);
    m_parsing = true;
    while (Peek().kind != Tok::End) Statement();
    return std::move(m_out);
  }

 private:
  // --- lexing (with the preprocessor lines) ---
  void Lex(const std::string& text, const std::string& file) {
    m_file = file;
    m_files.push_back(file);
    const int saved = m_fileIndex;
    m_fileIndex = static_cast<int>(m_files.size()) - 1;
    LexText(text);
    m_fileIndex = saved;
  }

  void LexText(const std::string& text) {
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
      const char c = text[i];
      if (c == '\n') {
        ++line;
        ++i;
        continue;
      }
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
        continue;
      }
      if (c == '/' && i + 1 < n && text[i + 1] == '/') {
        while (i < n && text[i] != '\n') ++i;
        continue;
      }
      if (c == '/' && i + 1 < n && text[i + 1] == '*') {
        i += 2;
        while (i + 1 < n && !(text[i] == '*' && text[i + 1] == '/')) {
          if (text[i] == '\n') ++line;
          ++i;
        }
        i += 2;
        continue;
      }
      if (c == '#') {
        std::size_t e = text.find('\n', i);
        if (e == std::string::npos) e = n;
        Directive(text.substr(i, e - i), line);
        i = e;
        continue;
      }
      Token t;
      t.line = line;
      t.file = m_fileIndex;
      if (c == '"') {
        t.kind = Tok::String;
        ++i;
        while (true) {
          if (i >= n) Fail(line, "unterminated string");
          char d = text[i];
          if (d == '\n') Fail(line, "line break inside a string");
          if (d == '"') {
            if (i + 1 < n && text[i + 1] == '"') {  // "" is a quote, as the language has it
              t.text += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (d == '\\' && i + 1 < n) {
            const char e = text[i + 1];
            if (e == 'n') t.text += '\n';
            else if (e == 't') t.text += '\t';
            else if (e == '\\') t.text += '\\';
            else if (e == '"') t.text += '"';
            else if (e == 'a') t.text += '\a';
            else if (e == 'r') t.text += '\r';
            else t.text += e;
            i += 2;
            continue;
          }
          t.text += d;
          ++i;
        }
      } else if (std::isdigit(static_cast<unsigned char>(c))) {
        t.kind = Tok::Number;
        std::size_t e = i;
        while (e < n && (std::isalnum(static_cast<unsigned char>(text[e])))) ++e;
        std::string digits = text.substr(i, e - i);
        if (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l')) digits.pop_back();
        char* end = nullptr;
        t.value = std::strtol(digits.c_str(), &end, 0);
        if (*end != '\0') Fail(line, "bad number " + digits);
        t.text = digits;
        i = e;
      } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
        t.kind = Tok::Word;
        std::size_t e = i;
        while (e < n && (std::isalnum(static_cast<unsigned char>(text[e])) || text[e] == '_')) ++e;
        t.text = text.substr(i, e - i);
        i = e;
      } else {
        t.kind = Tok::Punct;
        t.text = std::string(1, c);
        ++i;
      }
      m_tokens.push_back(t);
    }
  }

  void Directive(const std::string& raw, int line) {
    std::istringstream in(raw.substr(1));
    std::string word;
    in >> word;
    if (word == "define") {
      std::string name, value;
      in >> name;
      std::getline(in, value);
      value.erase(0, value.find_first_not_of(" \t"));
      while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
      if (value.empty()) return;
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        // A text that several scripts share a layout for (a fragment uses the name).
        m_stringDefines[name] = value.substr(1, value.size() - 2);
        return;
      }
      // Only numeric ids are kept (the header's other macros do not matter here).
      const std::string inner = value.front() == '(' && value.back() == ')' ? value.substr(1, value.size() - 2) : value;
      char* end = nullptr;
      long v = std::strtol(inner.c_str(), &end, 0);
      if (end != inner.c_str() && (*end == '\0' || *end == 'L')) m_defines[name] = v;
      else if (m_defines.count(inner)) m_defines[name] = m_defines[inner];
    } else if (word == "include") {
      std::string rest;
      std::getline(in, rest);
      const auto a = rest.find_first_of("\"<");
      const auto b = rest.find_last_of("\">");
      if (a == std::string::npos || b == a) Fail(line, "bad #include");
      const std::string name = rest.substr(a + 1, b - a - 1);
      bool ok = false;
      std::string text = ReadRelative(name, &ok);
      if (!ok) Fail(line, "cannot read the include file " + name);
      // A fragment or a header that includes itself would otherwise never end.
      if (++m_includeDepth > 8) Fail(line, "#include nested too deeply");
      if (name.size() > 3 && Upper(name.substr(name.size() - 3)) == ".RC") {
        // A script fragment: its statements stand where it is included.
        const std::string outer = m_file;
        Lex(text, DirOf(outer) + "/" + name);
        m_file = outer;
        --m_includeDepth;
        return;
      }
      // Headers give ids only: scan their #define lines.
      std::istringstream hs(text);
      std::string l;
      while (std::getline(hs, l)) {
        auto p = l.find_first_not_of(" \t");
        if (p != std::string::npos && l[p] == '#') Directive(l.substr(p), line);
      }
      --m_includeDepth;
    }
    // #pragma, #if and the like change nothing in this subset.
  }

  std::string ReadRelative(const std::string& name, bool* ok) {
    std::vector<std::string> dirs{DirOf(m_file)};
    dirs.insert(dirs.end(), m_options.includeDirs.begin(), m_options.includeDirs.end());
    for (const std::string& d : dirs) {
      std::string text = m_options.readFile(d + "/" + name, ok);
      if (*ok) return text;
    }
    *ok = false;
    return {};
  }

  // Lexing names the file being read; parsing names the file of the token at hand.
  [[noreturn]] void Fail(int line, const std::string& what) const {
    std::string file = m_file;
    if (m_parsing && !m_files.empty()) {
      const Token& t = m_at < m_tokens.size() ? m_tokens[m_at] : m_tokens.empty() ? Token{} : m_tokens.back();
      file = m_files[static_cast<std::size_t>(t.file)];
    }
    throw ResourceScriptError(file + ":" + std::to_string(line) + ": " + what);
  }

  // --- token stream ---
  const Token& Peek(std::size_t ahead = 0) const {
    static const Token end;
    return m_at + ahead < m_tokens.size() ? m_tokens[m_at + ahead] : end;
  }
  Token Next() {
    Token t = Peek();
    if (m_at < m_tokens.size()) ++m_at;
    return t;
  }
  int Line() const { return Peek().kind == Tok::End ? (m_tokens.empty() ? 0 : m_tokens.back().line) : Peek().line; }
  bool IsWord(const char* w, std::size_t ahead = 0) const {
    return Peek(ahead).kind == Tok::Word && Upper(Peek(ahead).text) == w;
  }
  bool IsPunct(char c) const { return Peek().kind == Tok::Punct && Peek().text[0] == c; }
  bool Accept(char c) {
    if (!IsPunct(c)) return false;
    Next();
    return true;
  }
  void Expect(char c) {
    if (!Accept(c)) Fail(Line(), std::string("expected '") + c + "'");
  }
  void Comma() { Accept(','); }
  void Begin() {
    if (IsWord("BEGIN")) Next();
    else Expect('{');
  }
  bool AtEnd() {
    if (IsWord("END")) {
      Next();
      return true;
    }
    if (Accept('}')) return true;
    if (Peek().kind == Tok::End) Fail(Line(), "missing END");
    return false;
  }
  std::string String() {
    if (Peek().kind == Tok::Word && m_stringDefines.count(Peek().text)) return Utf8ToCp1252(m_stringDefines[Next().text]);
    if (Peek().kind != Tok::String) Fail(Line(), "expected a string");
    return Utf8ToCp1252(Next().text);
  }
  bool IsString() const {
    return Peek().kind == Tok::String || (Peek().kind == Tok::Word && m_stringDefines.count(Peek().text));
  }

  // A number, a defined name, or an expression of them with | + - NOT and parentheses.
  // Returns what is added; removed gets what NOT names.
  long Expression(long* removed = nullptr) {
    long added = Term(removed);
    while (IsPunct('|') || IsPunct('+')) {
      Next();
      added |= Term(removed);
    }
    return added;
  }
  long Term(long* removed) {
    if (IsWord("NOT")) {
      Next();
      long v = Primary();
      if (removed) *removed |= v;
      return 0;
    }
    return Primary();
  }
  long Primary() {
    // Each parenthesis, sign or NOT is a level of this recursion: thousands of them would run
    // the stack out, and no script of ours nests more than a few.
    if (++m_expressionDepth > kMaxExpressionDepth) Fail(Line(), "expression nested too deeply");
    const long v = PrimaryValue();
    --m_expressionDepth;
    return v;
  }
  long PrimaryValue() {
    if (Accept('(')) {
      long v = Expression();
      Expect(')');
      return v;
    }
    if (Accept('-')) return -Primary();
    const Token t = Next();
    if (t.kind == Tok::Number) return t.value;
    if (t.kind == Tok::Word) {
      auto d = m_defines.find(t.text);
      if (d != m_defines.end()) return d->second;
      auto b = BuiltIns().find(t.text);
      if (b != BuiltIns().end()) return b->second;
      Fail(t.line, "unknown name " + t.text);
    }
    Fail(t.line, "expected a number");
  }
  int Int() { return static_cast<int>(Expression()); }
  bool StartsExpression() const {
    const Token& t = Peek();
    return t.kind == Tok::Number || (t.kind == Tok::Word && (m_defines.count(t.text) || BuiltIns().count(t.text) || Upper(t.text) == "NOT")) ||
           (t.kind == Tok::Punct && (t.text == "(" || t.text == "-"));
  }

  void Add(WORD type, const Token& idToken, long id, ResourceBlob data) {
    CompiledResource r;
    r.type = type;
    if (idToken.kind == Tok::Word && !m_defines.count(idToken.text) && !BuiltIns().count(idToken.text)) {
      r.name = Upper(idToken.text);
    } else {
      if (id <= 0 || id > 0xFFFF) Fail(idToken.line, "resource id out of range");
      r.id = static_cast<WORD>(id);
    }
    r.language = m_language;
    for (const CompiledResource& o : m_out)
      if (o.type == r.type && o.id == r.id && o.name == r.name && o.language == r.language)
        Fail(idToken.line, "resource defined twice: " + (r.name.empty() ? std::to_string(r.id) : r.name));
    r.data = std::move(data);
    m_out.push_back(std::move(r));
  }

  // --- statements ---
  void Statement() {
    if (IsWord("LANGUAGE")) {
      Next();
      const long primary = Expression();
      Comma();
      const long sub = Expression();
      m_language = static_cast<WORD>((sub << 10) | primary);
      return;
    }
    if (IsWord("STRINGTABLE")) {
      Next();
      while (!IsWord("BEGIN") && !IsPunct('{') && Peek().kind != Tok::End) Next();  // load options
      Begin();
      while (!AtEnd()) {
        const Token at = Peek();
        const long id = Expression();
        Comma();
        const std::string text = String();
        Token idTok = at;
        idTok.kind = Tok::Number;
        Add(RT_STRING, idTok, id, ResourceBlob(text.begin(), text.end()));
      }
      return;
    }
    const Token idToken = Next();
    long id = 0;
    if (idToken.kind == Tok::Number) id = idToken.value;
    else if (idToken.kind == Tok::Word) {
      auto d = m_defines.find(idToken.text);
      if (d != m_defines.end()) id = d->second;
    } else {
      Fail(idToken.line, "expected a resource id");
    }
    const std::string type = Upper(Next().text);
    if (type == "DIALOG" || type == "DIALOGEX") Dialog(idToken, id);
    else if (type == "MENU" || type == "MENUEX") Menu(idToken, id);
    else if (type == "ACCELERATORS") Accelerators(idToken, id);
    else if (type == "TOOLBAR") Toolbar(idToken, id);
    else if (type == "BITMAP") Picture(RT_BITMAP, idToken, id);
    else if (type == "ICON") Picture(RT_ICON, idToken, id);
    else if (type == "CURSOR") Picture(RT_CURSOR, idToken, id);
    else if (type == "VERSIONINFO") Version(idToken, id);
    else Fail(idToken.line, "unknown resource type " + type);
  }

  // "x, y, cx, cy" of a dialog or a control.
  template <class Box>
  void Geometry(Box& box) {
    box.x = Int();
    Comma();
    box.y = Int();
    Comma();
    box.cx = Int();
    Comma();
    box.cy = Int();
  }

  void Dialog(const Token& idToken, long id) {
    DialogTemplate t;
    Geometry(t);
    if (Accept(',')) Expression();  // the help id of DIALOGEX
    t.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    bool styled = false;
    while (!IsWord("BEGIN") && !IsPunct('{')) {
      const Token w = Next();
      const std::string k = Upper(w.text);
      if (k == "STYLE") {
        long removed = 0;
        long added = Expression(&removed);
        t.style = static_cast<DWORD>(added & ~removed);
        styled = true;
      } else if (k == "EXSTYLE") {
        t.exStyle = static_cast<DWORD>(Expression());
      } else if (k == "CAPTION") {
        t.caption = String();
        if (!styled) t.style |= WS_CAPTION;
      } else if (k == "FONT") {
        t.fontSize = Int();
        Comma();
        t.fontFace = String();
        while (Accept(',')) Expression();  // weight, italic, character set
      } else if (k == "MENU") {
        t.menu = Next().text;
      } else if (k == "CLASS") {
        t.className = String();
      } else if (k == "LANGUAGE") {
        m_language = static_cast<WORD>(Expression());
        Comma();
        m_language = static_cast<WORD>((Expression() << 10) | m_language);
      } else {
        Fail(w.line, "unknown dialog statement " + w.text);
      }
    }
    Begin();
    while (!AtEnd()) t.items.push_back(Control());
    Add(RT_DIALOG, idToken, id, EncodeDialog(t));
  }

  DialogItem Control() {
    const Token w = Next();
    const std::string k = Upper(w.text);
    DialogItem item;
    DWORD base = WS_CHILD | WS_VISIBLE;
    auto textFirst = [&] {
      item.text = IsString() ? String() : std::to_string(Expression());
      Comma();
      item.id = Int();
      Comma();
    };
    auto trailing = [&](DWORD defaults) {
      long removed = 0, added = 0;
      if (Accept(',')) added = Expression(&removed);
      item.style = static_cast<DWORD>((base | defaults | static_cast<DWORD>(added)) & ~static_cast<DWORD>(removed));
      if (Accept(',')) item.exStyle = static_cast<DWORD>(Expression());
    };
    struct Simple {
      const char* word;
      const char* cls;
      DWORD defaults;
      bool hasText;
    };
    static const Simple kSimple[] = {
        {"LTEXT", "STATIC", SS_LEFT | WS_GROUP, true},
        {"RTEXT", "STATIC", SS_RIGHT | WS_GROUP, true},
        {"CTEXT", "STATIC", SS_CENTER | WS_GROUP, true},
        {"PUSHBUTTON", "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, true},
        {"DEFPUSHBUTTON", "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
        {"CHECKBOX", "BUTTON", BS_CHECKBOX | WS_TABSTOP, true},
        {"AUTOCHECKBOX", "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, true},
        {"RADIOBUTTON", "BUTTON", BS_RADIOBUTTON, true},
        {"AUTORADIOBUTTON", "BUTTON", BS_AUTORADIOBUTTON, true},
        {"GROUPBOX", "BUTTON", BS_GROUPBOX, true},
        {"EDITTEXT", "EDIT", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
        {"COMBOBOX", "COMBOBOX", CBS_SIMPLE | WS_TABSTOP, false},
        {"LISTBOX", "LISTBOX", LBS_NOTIFY | WS_BORDER, false},
    };
    for (const Simple& s : kSimple) {
      if (k != s.word) continue;
      item.className = s.cls;
      if (s.hasText) {
        textFirst();
      } else {
        item.id = Int();
        Comma();
      }
      Geometry(item);
      trailing(s.defaults);
      return item;
    }
    if (k == "ICON") {
      item.className = "STATIC";
      textFirst();
      item.x = Int();
      Comma();
      item.y = Int();
      if (Accept(',')) {
        item.cx = Int();
        Comma();
        item.cy = Int();
      }
      trailing(SS_ICON);
      return item;
    }
    if (k == "CONTROL") {
      textFirst();
      const Token cls = Next();
      if (cls.kind == Tok::String) item.className = Utf8ToCp1252(cls.text);
      else if (cls.kind == Tok::Word) item.className = cls.text;
      else Fail(cls.line, "expected a window class");
      Comma();
      long removed = 0;
      long added = Expression(&removed);
      item.style = static_cast<DWORD>((base | static_cast<DWORD>(added)) & ~static_cast<DWORD>(removed));
      Comma();
      Geometry(item);
      if (Accept(',')) item.exStyle = static_cast<DWORD>(Expression());
      return item;
    }
    Fail(w.line, "unknown control statement " + w.text);
  }

  void Menu(const Token& idToken, long id) {
    MenuTemplate t;
    Begin();
    MenuItems(t.items, 0);
    Add(RT_MENU, idToken, id, EncodeMenu(t));
  }
  void MenuItems(std::vector<MenuItem>& items, int depth) {
    if (depth > 6) Fail(Line(), "menus nested too deeply");
    while (!AtEnd()) {
      const Token w = Next();
      const std::string k = Upper(w.text);
      MenuItem m;
      if (k == "MENUITEM") {
        if (IsWord("SEPARATOR")) {
          Next();
          m.flags = MF_SEPARATOR;
        } else {
          m.text = String();
          Comma();
          m.id = static_cast<UINT>(Expression());
          m.flags = MenuOptions();
        }
      } else if (k == "POPUP") {
        m.text = String();
        m.flags = MF_POPUP | MenuOptions();
        Begin();
        MenuItems(m.children, depth + 1);
      } else {
        Fail(w.line, "unknown menu statement " + w.text);
      }
      items.push_back(std::move(m));
    }
  }
  UINT MenuOptions() {
    UINT flags = 0;
    while (Accept(',') || (Peek().kind == Tok::Word && (IsWord("GRAYED") || IsWord("CHECKED") || IsWord("INACTIVE") || IsWord("HELP")))) {
      if (IsWord("GRAYED") || IsWord("INACTIVE")) flags |= MF_GRAYED;
      else if (IsWord("CHECKED")) flags |= MF_CHECKED;
      else if (IsWord("HELP")) flags |= MF_HELP;
      else Fail(Line(), "unknown menu option " + Peek().text);
      Next();
    }
    return flags;
  }

  void Accelerators(const Token& idToken, long id) {
    AcceleratorTable t;
    Begin();
    while (!AtEnd()) {
      Accelerator a;
      a.flags = 0;
      const int line = Line();
      bool ascii = false, explicitAscii = false, fromText = false;
      if (Peek().kind == Tok::String) {
        fromText = true;
        std::string key = Next().text;
        if (key.size() == 2 && key[0] == '^') {
          a.key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(key[1])));
          a.flags |= FCONTROL | FVIRTKEY;
        } else if (key.size() == 1) {
          a.key = static_cast<WORD>(static_cast<unsigned char>(key[0]));
          ascii = true;
        } else {
          Fail(line, "bad accelerator key " + key);
        }
      } else {
        a.key = static_cast<WORD>(Expression());
      }
      Comma();
      a.command = static_cast<WORD>(Expression());
      while (Accept(',')) {
        const std::string o = Upper(Next().text);
        if (o == "VIRTKEY") a.flags |= FVIRTKEY;
        else if (o == "ASCII") explicitAscii = true;
        else if (o == "CONTROL") a.flags |= FCONTROL;
        else if (o == "SHIFT") a.flags |= FSHIFT;
        else if (o == "ALT") a.flags |= FALT;
        else if (o != "NOINVERT") Fail(line, "unknown accelerator option " + o);
      }
      if (explicitAscii && (a.flags & FVIRTKEY)) Fail(line, "an accelerator is either ASCII or VIRTKEY");
      (void)ascii;  // a one-character key without VIRTKEY stands for that character
      // A letter named by its text is its key's virtual code, the capital (F1 is 0x70, 'p').
      if (fromText && (a.flags & FVIRTKEY) && a.key >= 'a' && a.key <= 'z') a.key = static_cast<WORD>(a.key - 'a' + 'A');
      t.entries.push_back(a);
    }
    Add(RT_ACCELERATOR, idToken, id, EncodeAccelerators(t));
  }

  void Toolbar(const Token& idToken, long id) {
    ToolbarTemplate t;
    t.buttonWidth = Int();
    Comma();
    t.buttonHeight = Int();
    Begin();
    while (!AtEnd()) {
      const Token w = Next();
      const std::string k = Upper(w.text);
      if (k == "BUTTON") t.commands.push_back(static_cast<UINT>(Expression()));
      else if (k == "SEPARATOR") t.commands.push_back(0);
      else Fail(w.line, "unknown toolbar statement " + w.text);
    }
    Add(RT_TOOLBAR, idToken, id, EncodeToolbar(t));
  }

  void Picture(WORD type, const Token& idToken, long id) {
    const int line = Line();
    if (Peek().kind != Tok::String) Fail(line, "expected a file name");
    const std::string name = Next().text;
    bool ok = false;
    std::string bytes = ReadRelative(name, &ok);
    if (!ok) Fail(line, "cannot read the picture " + name);
    Add(type, idToken, id, ResourceBlob(bytes.begin(), bytes.end()));
  }

  void Version(const Token& idToken, long id) {
    VersionInfo v;
    while (!IsWord("BEGIN") && !IsPunct('{')) {
      const Token w = Next();
      const std::string k = Upper(w.text);
      if (k == "FILEVERSION" || k == "PRODUCTVERSION") {
        WORD* out = k == "FILEVERSION" ? v.fileVersion : v.productVersion;
        for (int i = 0; i < 4; ++i) {
          out[i] = static_cast<WORD>(Expression());
          if (i < 3) Comma();
        }
      } else if (k == "FILEFLAGSMASK" || k == "FILEFLAGS" || k == "FILEOS" || k == "FILETYPE" || k == "FILESUBTYPE") {
        Expression();
      } else {
        Fail(w.line, "unknown version statement " + w.text);
      }
    }
    Begin();
    while (!AtEnd()) {
      if (!IsWord("BLOCK")) Fail(Line(), "expected BLOCK");
      Next();
      const std::string block = String();
      Begin();
      if (block == "StringFileInfo") {
        while (!AtEnd()) {
          if (!IsWord("BLOCK")) Fail(Line(), "expected BLOCK");
          Next();
          const std::string lang = String();
          v.language = static_cast<WORD>(std::strtol(lang.substr(0, 4).c_str(), nullptr, 16));
          Begin();
          while (!AtEnd()) {
            if (!IsWord("VALUE")) Fail(Line(), "expected VALUE");
            Next();
            std::string key = String();
            Comma();
            std::string value = String();
            v.strings.emplace_back(std::move(key), std::move(value));
          }
        }
      } else {
        while (!AtEnd()) {  // VarFileInfo: the translation pairs repeat the language
          if (!IsWord("VALUE")) Fail(Line(), "expected VALUE");
          Next();
          String();
          while (Accept(',')) Expression();
        }
      }
    }
    const WORD saved = m_language;
    m_language = v.language;
    Add(RT_VERSION, idToken, id, EncodeVersion(v));
    m_language = saved;
  }

  ResourceScriptOptions m_options;
  std::string m_file;
  std::vector<Token> m_tokens;
  std::size_t m_at = 0;
  std::map<std::string, long> m_defines;
  std::map<std::string, std::string> m_stringDefines;
  int m_includeDepth = 0;
  static constexpr int kMaxExpressionDepth = 64;
  int m_expressionDepth = 0;
  std::vector<std::string> m_files;
  int m_fileIndex = 0;
  bool m_parsing = false;
  WORD m_language = kLangEnglishUS;
  std::vector<CompiledResource> m_out;
};

}  // namespace

std::vector<CompiledResource> CompileResourceScript(const std::string& text, const std::string& fileName,
                                                    const ResourceScriptOptions& options) {
  Compiler c(options);
  return c.Run(text, fileName);
}

std::string WriteResourceLibrarySource(const std::vector<CompiledResource>& resources) {
  std::ostringstream out;
  out << "// Written by the resource compiler; do not edit.\n"
         "#include <strings.h>\n\n"
         "#include \"platform/OrdinalExports.h\"\n"
         "#include \"platform/win/ResourceDirectory.h\"\n\n"
         "namespace {\n";
  for (std::size_t i = 0; i < resources.size(); ++i) {
    out << "const unsigned char kData" << i << "[] = {";
    const ResourceBlob& d = resources[i].data;
    if (d.empty()) out << "0";
    for (std::size_t k = 0; k < d.size(); ++k) {
      if (k % 24 == 0) out << "\n ";
      out << ' ' << static_cast<unsigned>(d[k]) << ',';
    }
    out << "\n};\n";
  }
  out << "const FinovarResource kResources[] = {\n";
  for (std::size_t i = 0; i < resources.size(); ++i) {
    const CompiledResource& r = resources[i];
    out << "    {" << r.type << ", " << r.id << ", ";
    if (r.name.empty()) out << "nullptr";
    else out << '"' << r.name << '"';
    out << ", " << r.language << ", kData" << i << ", " << r.data.size() << "},\n";
  }
  out << "};\n"
         "constexpr unsigned kCount = sizeof(kResources) / sizeof(kResources[0]);\n"
         "constexpr unsigned kClassLibraryLanguage = 1033;\n"
         "}  // namespace\n\n"
         "// By type and id (or name); language 0 takes the library's own language before the\n"
         "// class library's.\n"
         "extern \"C\" FINOVAR_EXPORT const FinovarResource* FinovarFindResource(unsigned type, unsigned id,\n"
         "                                                                      const char* name, unsigned language) {\n"
         "  const FinovarResource* fallback = nullptr;\n"
         "  for (unsigned i = 0; i < kCount; ++i) {\n"
         "    const FinovarResource& r = kResources[i];\n"
         "    if (r.type != type) continue;\n"
         "    if (name ? (r.name == nullptr || strcasecmp(r.name, name) != 0) : (r.name != nullptr || r.id != id)) continue;\n"
         "    if (language != 0) {\n"
         "      if (r.language == language) return &r;\n"
         "      continue;\n"
         "    }\n"
         "    if (r.language != kClassLibraryLanguage) return &r;\n"
         "    if (!fallback) fallback = &r;\n"
         "  }\n"
         "  return fallback;\n"
         "}\n\n"
         "// The library exit procedure: nothing to release.\n"
         "extern \"C\" FINOVAR_EXPORT int WEP(int) { return 1; }\n\n"
         "FINOVAR_ORDINAL_TABLE(FINOVAR_ORDINAL(1, WEP));\n";
  return out.str();
}
