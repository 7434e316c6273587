/*
 * Finds the font file for a requested face with fontconfig, reads its measures in font units with
 * FreeType and scales them to the requested height. Get and ResolveFontFile share one cache under
 * one mutex, in three stages: request to file, file to face data, and request with height to
 * finished metrics. Entries are added on first use and not removed, so a reference from Get stays
 * valid after the lock is released. If no font can be read, built-in numbers still let text be
 * measured.
 */
#include "platform/gdi/CFontMetrics.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "platform/AsciiCase.h"
#include "platform/Cp1252.h"

namespace {

// What a face contributes, in font units, independent of the size.
struct FaceData {
  // Stays false while the numbers below are the built-in ones and no font file has been opened.
  bool loaded = false;
  std::string family;
  int unitsPerEm = 2048;
  int winAscent = 1854, winDescent = 434;  // Liberation Sans values: the fallback face
  // hheaDescent is negative below the baseline, while winDescent is a positive distance; Build
  // subtracts the one and adds the other.
  int hheaAscent = 1854, hheaDescent = -434, lineGap = 67;
  int avgWidth = 904, maxAdvance = 2240;
  std::array<int, 256> advance{};
};

// Byte 0x80, the euro sign, is E2 82 AC in UTF-8, which the three-byte case joins to 0x2000 | 0x80
// | 0x2C = 0x20AC.
unsigned CodePoint(BYTE c) {
  std::string utf8 = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(&c), 1));
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  if (utf8.size() == 1) return p[0];
  if (utf8.size() == 2) return ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
  if (utf8.size() == 3) return ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
  return 0xFFFD;
}

std::string ProgramDirectory() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  // readlink does not end its result with a zero byte, so the string is built from the length
  // returned.
  std::string path(buffer, static_cast<std::size_t>(n));
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool Exists(const std::string& path) { return !path.empty() && access(path.c_str(), R_OK) == 0; }

// Fontconfig with the system fonts and the program's aliases; destroyed at exit.
class FontConfig {
 public:
  FontConfig() {
    m_config = FcInitLoadConfigAndFonts();
    std::string alias = CFontMetrics::GetAliasFile();
    // A missing alias file is skipped, and FcFalse stops fontconfig from complaining about one it
    // cannot load; matching then relies on the system's rules.
    if (m_config != nullptr && Exists(alias))
      FcConfigParseAndLoad(m_config, reinterpret_cast<const FcChar8*>(alias.c_str()), FcFalse);
  }
  // Only our own configuration goes: the library's global state may still serve Qt's
  // font database while the program ends.
  ~FontConfig() {
    if (m_config != nullptr) FcConfigDestroy(m_config);
  }
  // A copy would destroy the same configuration twice.
  FontConfig(const FontConfig&) = delete;
  FontConfig& operator=(const FontConfig&) = delete;

  std::string Match(const char* face, int weight, bool italic, std::string* family) {
    if (m_config == nullptr) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(*face ? face : "Arial"));
    // LOGFONT weights run on the OpenType scale and fontconfig has its own: 400 becomes 80 and 700
    // becomes 200.
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight <= 0 ? FW_NORMAL : weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // The substitutions have to precede FcFontMatch, as the aliases take effect here by adding
    // families to the pattern.
    FcConfigSubstitute(m_config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(m_config, pattern, &result);
    std::string file;
    if (match != nullptr) {
      FcChar8* value = nullptr;
      // The returned strings belong to match, so they are copied before it is destroyed. The
      // family is that of the font found, which may differ from the face asked for.
      if (FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch) file = reinterpret_cast<char*>(value);
      if (family != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch)
        *family = reinterpret_cast<char*>(value);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
  }

 private:
  FcConfig* m_config = nullptr;
};

FaceData LoadFace(const std::string& file, const std::string& family) {
  FaceData data;
  data.family = family.empty() ? "Liberation Sans" : family;
  // These widths remain for a font that cannot be opened or a glyph whose advance cannot be read.
  // At an em of 16, 1139 scales to 9.
  for (int c = 0; c < 256; ++c) data.advance[c] = (c < 32) ? 0 : 1139;
  FT_Library library = nullptr;
  if (file.empty() || FT_Init_FreeType(&library) != 0) return data;
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) == 0) {
    data.loaded = true;
    data.unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
      data.winAscent = os2->usWinAscent;
      data.winDescent = os2->usWinDescent;
      data.avgWidth = os2->xAvgCharWidth;
    } else {
      data.winAscent = face->ascender;
      // FreeType gives the descender as negative, while winDescent is positive.
      data.winDescent = -face->descender;
    }
    if (auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA))) {
      data.hheaAscent = hhea->Ascender;
      data.hheaDescent = hhea->Descender;
      data.lineGap = hhea->Line_Gap;
      data.maxAdvance = hhea->advance_Width_Max;
    }
    for (int c = 0; c < 256; ++c) {
      // Control bytes take no room on a line.
      if (c < 32) { data.advance[c] = 0; continue; }
      // A character the face lacks gets glyph 0, so it measures as wide as the missing-glyph
      // shape.
      FT_UInt glyph = FT_Get_Char_Index(face, CodePoint(static_cast<BYTE>(c)));
      FT_Fixed advance = 0;
      if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING, &advance) == 0)
        data.advance[c] = static_cast<int>(advance);
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return data;
}

struct Cache {
  std::mutex mutex;
  std::unique_ptr<FontConfig> config;
  std::map<std::tuple<std::string, int, bool>, std::pair<std::string, std::string>> files;
  std::map<std::string, FaceData> faces;
  std::map<std::tuple<std::string, int, bool, int>, std::unique_ptr<CFontMetrics>> metrics;
};

Cache& GetCache() {
  static Cache cache;
  return cache;
}

// The product is formed in double, so large heights do not overflow an int. For example, 1854 * 16
// / 2048 = 14.48 becomes 14.
int Scale(int fontUnits, int em, int unitsPerEm) {
  return static_cast<int>(std::lround(static_cast<double>(fontUnits) * em / unitsPerEm));
}

// The caller must already hold cache.mutex; taking it again here would deadlock, as std::mutex is
// not recursive.
std::pair<std::string, std::string> ResolveLocked(Cache& cache, const std::string& face, int weight, bool italic) {
  // Weights fold into two classes, so 500 looks for the regular file and 600 for the bold one, and
  // nearby weights share an entry.
  auto key = std::make_tuple(face, weight >= 600 ? 700 : 400, italic);
  auto it = cache.files.find(key);
  if (it != cache.files.end()) return it->second;
  // Fontconfig is loaded at the first lookup that misses, so a program that measures no text does
  // not pay for reading the font list.
  if (!cache.config) cache.config = std::make_unique<FontConfig>();
  std::string family;
  std::string file = cache.config->Match(face.c_str(), std::get<1>(key), italic, &family);
  return cache.files[key] = {file, family};
}

}  // namespace

struct CFontMetricsBuilder {
  static std::unique_ptr<CFontMetrics> Build(const FaceData& face, const std::string& file, const LOGFONT& lf) {
    auto m = std::make_unique<CFontMetrics>();
    // A face without vertical metrics measures its cell as one em.
    int cell = face.winAscent + face.winDescent > 0 ? face.winAscent + face.winDescent : face.unitsPerEm;
    int em;
    // A negative height is the em itself; a positive one is the whole cell. With the built-in
    // numbers the cell is 2288, so 16 gives an em of 16 * 2048 / 2288 = 14, then ascent 13 and
    // descent 3, again 16 together.
    if (lf.lfHeight < 0) em = -lf.lfHeight;
    else if (lf.lfHeight > 0) em = static_cast<int>(std::lround(static_cast<double>(lf.lfHeight) * face.unitsPerEm / cell));
    else em = 16;
    m->m_emHeight = em;
    m->m_file = file;
    m->m_family = face.family;
    TEXTMETRIC& tm = m->m_metrics;
    tm.tmAscent = Scale(face.winAscent, em, face.unitsPerEm);
    tm.tmDescent = Scale(face.winDescent, em, face.unitsPerEm);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = tm.tmHeight - em;
    int hheaLine = face.hheaAscent - face.hheaDescent + face.lineGap;
    // The hhea line may exceed the cell: 1854 + 434 + 67 - 2288 = 67 units, which is 1 at an em of
    // 16. A shorter line gives 0, not a negative gap.
    tm.tmExternalLeading = std::max(0, Scale(hheaLine - cell, em, face.unitsPerEm));
    tm.tmAveCharWidth = Scale(face.avgWidth, em, face.unitsPerEm);
    tm.tmMaxCharWidth = Scale(face.maxAdvance, em, face.unitsPerEm);
    // Weight and slant are reported as requested, not as found in the font file.
    tm.tmWeight = lf.lfWeight;
    tm.tmItalic = lf.lfItalic;
    for (int c = 0; c < 256; ++c) m->m_widths[c] = Scale(face.advance[c], em, face.unitsPerEm);
    return m;
  }
};

// The environment variable wins, then a file beside the program, then the path set at build time.
// Only the second is tested here; the FontConfig constructor tests whichever is returned.
std::string CFontMetrics::GetAliasFile() {
  if (const char* env = std::getenv("FINOVAR_FONTCONFIG"); env != nullptr && *env) return env;
  std::string beside = ProgramDirectory() + "/finovar-fonts.conf";
  if (Exists(beside)) return beside;
  return FINOVAR_FONTS_CONF_SOURCE;
}

std::string CFontMetrics::ResolveFontFile(const char* faceName, int weight, bool italic) {
  Cache& cache = GetCache();
  std::lock_guard lock(cache.mutex);
  // A null name counts as empty, for which Match asks for Arial.
  return ResolveLocked(cache, AsciiLower(faceName ? faceName : ""), weight, italic).first;
}

const CFontMetrics& CFontMetrics::Get(const LOGFONT& lf) {
  Cache& cache = GetCache();
  std::lock_guard lock(cache.mutex);
  std::string face = AsciiLower(lf.lfFaceName);
  bool italic = lf.lfItalic != 0;
  // Fonts that differ in other fields share one entry. If Build starts to use another field, that
  // field must join this key, or the first font measured would decide for the rest.
  auto key = std::make_tuple(face, static_cast<int>(lf.lfWeight), italic, static_cast<int>(lf.lfHeight));
  auto it = cache.metrics.find(key);
  if (it != cache.metrics.end()) return *it->second;
  auto [file, family] = ResolveLocked(cache, face, lf.lfWeight, italic);
  // Face data is kept by file, so further sizes of a font do not open it again. An empty file name
  // has its own entry, with the built-in numbers.
  auto faceIt = cache.faces.find(file);
  if (faceIt == cache.faces.end()) faceIt = cache.faces.emplace(file, LoadFace(file, family)).first;
  auto built = CFontMetricsBuilder::Build(faceIt->second, file, lf);
  return *(cache.metrics[key] = std::move(built));
}
