/*
 * Checks the value classes for money, file paths and text buffers. Money is formatted under a
 * temporarily installed set of language answers, and its arithmetic is compared on plain doubles.
 * Paths are split into drive, directory, name and extension, changed part by part and joined
 * again, with a code for each kind of refusal. The text class is tested for the difference between
 * capacity and length, for its archive form, and for misuse that ends the process. Tables of cases
 * carry most of the formatting and parsing rules.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "forms/values/CFileSpec.h"
#include "forms/values/CMoney.h"
#include "platform/LanguageQuestions.h"
#include "forms/values/String.h"
#include "platform/CArchive.h"
#include "platform/CObject.h"

namespace {

// Gives fixed answers to the two language questions. The guard gets a pointer to this object, so
// declare it before the guard; it is then destroyed after it.
struct French : ILanguageQuestions {
  bool output, ui;
  French(bool o, bool u) : output(o), ui(u) {}
  bool IsFrenchOutput() const override { return output; }
  bool IsFrenchUI() const override { return ui; }
};

TEST(MoneyFormat, EnglishAndFrenchGrouping) {
  char out[40];
  EXPECT_STREQ(CMoney(1234567.891).Format(TRUE, out, 0, TRUE, TRUE), "$1,234,567.89");
  French french(true, false);
  ScopedLanguageQuestions language(&french);
  // The French form groups with spaces and puts the dollar sign last, but keeps the decimal point.
  EXPECT_STREQ(CMoney(1234567.891).Format(TRUE, out, 0, TRUE, TRUE), "1 234 567.89$");
  EXPECT_STREQ(CMoney(1234567.891).Format(FALSE, out, 0, TRUE, TRUE), "$1,234,567.89");
}

// One call of Format and its result. The two bools are the answers given to the language
// questions; outputLanguage picks the question that counts, TRUE for the output language and FALSE
// for the interface.
struct MoneyCase {
  double amount;
  bool frenchOutput, frenchUI;
  BOOL outputLanguage, decimals, currency;
  const char* expected;
};

TEST(MoneyFormat, Table) {
  // The limit for positive amounts is 999999999, so one cent more gives the word "overflow".
  // Negative amounts go further before they overflow: -1234567890.5 is printed, -1e18 is not. In
  // French the dollar sign stays inside the parentheses.
  const std::vector<MoneyCase> cases = {
      {1234567.891, false, false, TRUE, TRUE, TRUE, "$1,234,567.89"},
      {1234567.891, true, false, TRUE, TRUE, TRUE, "1 234 567.89$"},
      // The interface question decides when outputLanguage is FALSE.
      {1234567.891, false, true, FALSE, TRUE, TRUE, "1 234 567.89$"},
      {1234567.891, false, true, TRUE, TRUE, TRUE, "$1,234,567.89"},
      {-1500, false, false, TRUE, FALSE, TRUE, "($1,500)"},
      {-1500, true, false, TRUE, FALSE, TRUE, "(1 500$)"},
      // Printed digits 0, but the sign still adds the parentheses.
      {-0.004, false, false, TRUE, FALSE, FALSE, "(0)"},
      {-0.004, false, false, TRUE, TRUE, FALSE, "(0.00)"},
      {999999999.0, false, false, TRUE, FALSE, FALSE, "999,999,999"},
      {999999999.01, false, false, TRUE, TRUE, TRUE, "overflow"},
      // The longest result within range: 17 characters.
      {-999999999.0, false, false, TRUE, TRUE, TRUE, "($999,999,999.00)"},
      // Only positive amounts overflow: a large negative one is shown whole.
      {-1234567890.5, false, false, TRUE, TRUE, FALSE, "(1,234,567,890.50)"},
      {-1e18, false, false, TRUE, FALSE, FALSE, "overflow"},
      {100, false, false, TRUE, FALSE, FALSE, "100"},
      {1000, false, false, TRUE, FALSE, FALSE, "1,000"},
      {123456, false, false, TRUE, FALSE, FALSE, "123,456"},
      {0, false, false, TRUE, TRUE, TRUE, "$0.00"},
      {12345.678, true, true, TRUE, TRUE, FALSE, "12 345.68"},
      {0.996, false, false, TRUE, TRUE, FALSE, "1.00"},  // rounded, not cut
      {1.6, false, false, TRUE, FALSE, FALSE, "2"},
  };
  for (const MoneyCase& c : cases) {
    French questions(c.frenchOutput, c.frenchUI);
    ScopedLanguageQuestions language(&questions);
    char out[48];
    // The text is taken from the return value of Format, not from the buffer passed in.
    EXPECT_STREQ(CMoney(c.amount).Format(c.outputLanguage, out, 0, c.decimals, c.currency), c.expected)
        << c.amount << " french " << c.frenchOutput << c.frenchUI;
  }
}

TEST(Money, ArithmeticOnThePlainDoubles) {
  CMoney a(7.5), b(2);
  EXPECT_EQ((a + b).GetValue(), 9.5);
  EXPECT_EQ((a - b).GetValue(), 5.5);
  EXPECT_EQ((-a).GetValue(), -7.5);
  EXPECT_EQ((a * 2.0).GetValue(), 15.0);
  // Dividing two amounts gives a bare number, while % gives an amount holding the fraction of that
  // quotient. It is not the usual remainder, which would be 1.5 for 7.5 and 2.
  EXPECT_EQ(a / b, 3.75);
  EXPECT_EQ((a % b).GetValue(), 0.75);             // 3.75: the integer part dropped
  EXPECT_EQ((CMoney(-7.5) % b).GetValue(), -0.75);  // the sign kept
  // Step by step: 3 + 7.5 = 10.5, - 2 = 8.5, * 2 = 17, / 4 = 4.25.
  CMoney c = 3;
  c += a;
  c -= b;
  c *= 2.0;
  c /= 4.0;
  EXPECT_EQ(c.GetValue(), 4.25);
  EXPECT_TRUE(a > b);
  EXPECT_TRUE(b < a);
  *c.GetAddress() = 1.25;  // bound by address as one double
  EXPECT_EQ(c.GetValue(), 1.25);
}

// One path and the parts expected from it. Rows with a non-zero code leave the parts null, because
// the loop stops at the code for them.
struct PathCase {
  const char* path;
  int code;
  char drive;
  const char* directory;  // null: none
  const char* name;
  const char* extension;
  const char* full;  // null: not checked
};

TEST(FileSpec, SetPathTable) {
  // 3 + 253 + 2 = 258 characters. The table keeps only a pointer to this text, so the string must
  // live as long as the table.
  const std::string tooLong = "C:\\" + std::string(253, 'A') + ".X";
  // Parts come back in upper case. A last part without a dot counts as a directory, so C:\DATA has
  // no name. C:\X.Y and C:X.Y have the same parts apart from the root, which the full path keeps.
  // A colon is accepted only as the second character, and an empty directory between two
  // backslashes is refused.
  const std::vector<PathCase> cases = {
      {"C:\\DATA\\BRIDGE.f98", 0, 'C', "\\DATA", "BRIDGE", "F98", "C:\\DATA\\BRIDGE.F98"},
      {"C:\\DATA", 0, 'C', "\\DATA", "", "", "C:\\DATA"},
      {"c:\\data\\sub\\", 0, 'C', "\\DATA\\SUB", "", "", "C:\\DATA\\SUB"},
      {"d:\\old.dir\\notes.txt", 0, 'D', "\\OLD.DIR", "NOTES", "TXT", nullptr},  // dots allowed in directories
      {"C:\\X.Y", 0, 'C', nullptr, "X", "Y", "C:\\X.Y"},
      {"C:X.Y", 0, 'C', nullptr, "X", "Y", "C:X.Y"},
      {"NAME.EXT", 0, 0, nullptr, "NAME", "EXT", "NAME.EXT"},
      {".\\LIFEEXP.FIL", 0, 0, nullptr, "LIFEEXP", "FIL", "LIFEEXP.FIL"},
      {"..", 0, 0, nullptr, "", "", ""},
      {"ab:\\x.y", CFileSpec::kBadColon, 0, nullptr, nullptr, nullptr, nullptr},
      {"\\DATA:X\\A.B", CFileSpec::kBadColon, 0, nullptr, nullptr, nullptr, nullptr},
      {"C:\\A\\\\B\\x.y", CFileSpec::kForbidden, 0, nullptr, nullptr, nullptr, nullptr},
      {"C:\\A\\\\x.y", CFileSpec::kForbidden, 0, nullptr, nullptr, nullptr, nullptr},
      {"C:\\A+B\\x.y", CFileSpec::kForbidden, 0, nullptr, nullptr, nullptr, nullptr},
      {"C:\\DATA\\A;B.TXT", CFileSpec::kForbidden, 0, nullptr, nullptr, nullptr, nullptr},
      {"1:\\x.y", CFileSpec::kBadDrive, 0, nullptr, nullptr, nullptr, nullptr},
      // Longer than the parser's 255 characters: refused, not cut.
      {tooLong.c_str(), CFileSpec::kForbidden, 0, nullptr, nullptr, nullptr, nullptr},
      {nullptr, CFileSpec::kNullPath, 0, nullptr, nullptr, nullptr, nullptr},
  };
  for (const PathCase& c : cases) {
    CFileSpec spec;
    const char* shown = c.path ? c.path : "(null)";
    ASSERT_EQ(spec.SetPath(c.path), c.code) << shown;
    // After a refusal only the code is checked, not what the object holds.
    if (c.code != 0) continue;
    EXPECT_EQ(spec.GetDrive(), c.drive) << shown;
    if (c.directory == nullptr) {
      // No directory, or only the root the drive stands on.
      const char* dir = spec.GetDirectory();
      EXPECT_TRUE(dir == nullptr || std::strcmp(dir, "") == 0 || std::strcmp(dir, "\\") == 0) << shown;
    } else {
      EXPECT_STREQ(spec.GetDirectory(), c.directory) << shown;
    }
    EXPECT_STREQ(spec.GetName(), c.name) << shown;
    EXPECT_STREQ(spec.GetExtension(), c.extension) << shown;
    if (c.full != nullptr) {
      EXPECT_STREQ(spec.GetFullPath(), c.full) << shown;
    }
  }
}

TEST(FileSpec, PartsDirectoriesAndCopies) {
  CFileSpec spec;
  EXPECT_EQ(spec.SetParts('1', nullptr, nullptr, nullptr, FALSE), CFileSpec::kBadDrive);
  // A failing setter keeps what it changed before the failure: the drive, here.
  EXPECT_EQ(spec.SetParts('e', nullptr, "A+B", "X", FALSE), CFileSpec::kForbidden);
  EXPECT_EQ(spec.GetDrive(), 'E');
  EXPECT_EQ(spec.SetParts(0, nullptr, "NAME", "A=B", FALSE), CFileSpec::kForbidden);

  EXPECT_EQ(spec.SetDirectory("C:\\"), 0);
  EXPECT_STREQ(spec.GetDirectory(), "\\");  // a root keeps its backslash
  EXPECT_STREQ(spec.GetFullPath(), "C:\\");
  EXPECT_EQ(spec.SetParts(0, nullptr, "x", "y", TRUE), 0);
  EXPECT_STREQ(spec.GetFullPath(), "C:\\X.Y");
  EXPECT_EQ(spec.SetDirectory("xy:\\"), CFileSpec::kBadColon);
  EXPECT_EQ(spec.SetDirectory(nullptr), CFileSpec::kNullPath);

  CFileSpec data;
  // The drive is split off and the closing backslash dropped; only a root keeps it.
  ASSERT_EQ(data.SetDirectory("c:\\finovar\\data\\"), 0);
  EXPECT_EQ(data.GetDrive(), 'C');
  EXPECT_STREQ(data.GetDirectory(), "\\FINOVAR\\DATA");
  CFileSpec table(data);
  EXPECT_EQ(table.SetParts(0, nullptr, "LIFEEXP", "FIL", TRUE), 0);
  EXPECT_STREQ(table.GetFullPath(), "C:\\FINOVAR\\DATA\\LIFEEXP.FIL");
  EXPECT_STREQ(data.GetFullPath(), "C:\\FINOVAR\\DATA");  // the copy is deep
  // keep FALSE clears what is not given.
  EXPECT_EQ(table.SetParts(0, nullptr, "NCPI", nullptr, FALSE), 0);
  // Drive and directory were not given either, so nothing but the name is left.
  EXPECT_STREQ(table.GetFullPath(), "NCPI");
  table = data;
  const CFileSpec& self = table;
  table = self;  // assignment to itself does nothing
  EXPECT_STREQ(table.GetFullPath(), "C:\\FINOVAR\\DATA");
  EXPECT_EQ(table.GetError(), 0);

  const char kOnlyStar[] = "*";
  // With one argument the text is the set of forbidden characters, which replaces the usual one: +
  // passes and * is refused. With two arguments, as below, the first is a path.
  CFileSpec lenient(kOnlyStar);
  EXPECT_EQ(lenient.SetParts(0, nullptr, "A+B", nullptr, FALSE), 0);  // its own forbidden set
  EXPECT_EQ(lenient.SetParts(0, nullptr, "A*B", nullptr, FALSE), CFileSpec::kForbidden);
  CFileSpec parsed("C:\\DATA\\BRIDGE.F98", nullptr);
  EXPECT_STREQ(parsed.GetFullPath(), "C:\\DATA\\BRIDGE.F98");
}

TEST(StringClass, TextOperations) {
  String s("abc");
  // Without an explicit capacity the buffer is just as large as the text, so an insertion would
  // have no room to grow into.
  EXPECT_EQ(s.GetCapacity(), 3);
  EXPECT_EQ(s.GetLength(), 3);
  String wide(10, "ab");
  wide.Assign("abcdef");  // fits: the buffer is kept
  EXPECT_EQ(wide.GetCapacity(), 10);
  EXPECT_STREQ(wide, "abcdef");
  String small("q");
  // Growth follows the capacity of the source, 20, and not its length, 2.
  small.Assign(String(20, "xy"));  // too small: grows to the other's capacity
  EXPECT_EQ(small.GetCapacity(), 20);
  EXPECT_STREQ(small, "xy");
  String copy(wide);
  EXPECT_EQ(copy.GetCapacity(), 10);
  EXPECT_STREQ(copy, "abcdef");
  // The source lies inside the buffer being written, so Assign must not free or overwrite it
  // before it has been copied.
  copy.Assign(copy.GetBuffer() + 2);  // a tail of its own text
  EXPECT_STREQ(copy, "cdef");

  String full(3, "abc");
  // Inserting never enlarges the buffer: with capacity 3, "abc" loses its c and the length stays
  // 3.
  full.InsertAt('X', 1);  // full: the last character makes room
  EXPECT_STREQ(full, "aXb");
  EXPECT_EQ(full.GetLength(), 3);
  String roomy(5, "abc");
  roomy.InsertAt('X', 0);
  EXPECT_STREQ(roomy, "Xabc");
  roomy.DeleteAt(1);
  EXPECT_STREQ(roomy, "Xbc");
  roomy.DeleteAt(9);  // beyond the length: nothing
  EXPECT_EQ(roomy.GetLength(), 3);

  String padded("ab   ");
  padded.TrimRight();
  EXPECT_EQ(padded.GetLength(), 2);
  EXPECT_STREQ(padded, "ab");
  String formatted(20, nullptr);
  formatted.Format("%d-%s", 7, "x");
  EXPECT_STREQ(formatted, "7-x");
  EXPECT_EQ(formatted.GetLength(), 3);
  String bytes;
  // The length is given because the bytes hold a zero; a C string comparison would stop after the
  // a, so the last byte is read with At.
  EXPECT_TRUE(bytes.SetBytes("a\0b", 3));
  EXPECT_EQ(bytes.GetLength(), 3);
  EXPECT_EQ(bytes.At(2), 'b');
  String lengthened(2, "ab");
  // The old text is lost on this path: the first character is zero, no longer a. Within the
  // capacity nothing is shown here.
  lengthened.SetLength(6);  // beyond the capacity: a fresh zero-filled buffer
  EXPECT_EQ(lengthened.GetLength(), 6);
  EXPECT_EQ(lengthened.At(0), '\0');
}

TEST(StringClass, SerialisesLengthThenBytes) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    String empty;
    empty.Serialize(ar);
    String hello("hello");
    hello.Serialize(ar);
  }
  // The length takes four bytes, low byte first, and no terminator follows the characters. An
  // empty text is just four zero bytes.
  const std::vector<BYTE> expected = {0, 0, 0, 0, 5, 0, 0, 0, 'h', 'e', 'l', 'l', 'o'};
  EXPECT_EQ(file.Data(), expected);

  file.SeekToBegin();
  CArchive in(&file, CArchive::load);
  // The starting values matter: a must lose its old text when the stored length is 0, and b must
  // grow from capacity 2 to hold five characters.
  String a(8, "junk"), b(2, "xy");
  a.Serialize(in);
  b.Serialize(in);
  EXPECT_EQ(a.GetLength(), 0);
  EXPECT_STREQ(a, "");
  EXPECT_STREQ(b, "hello");
  EXPECT_GE(b.GetCapacity(), 5);

  // A length beyond the file is a broken file, not a huge buffer.
  CMemFile lying(std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0x7F, 'a'});
  // The stored length is 0x7FFFFFFF = 2147483647 with a single byte behind it. It has to be
  // compared with what the file still holds before a buffer of that size is requested.
  CArchive bad(&lying, CArchive::load);
  String c;
  EXPECT_THROW(c.Serialize(bad), CArchiveException);

  // Objects can be created from the class name alone, so the registered name and schema number are
  // part of what is checked.
  const CRuntimeClass* cls = CRuntimeClass::FromName("String");
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(cls->m_wSchema, 4u);
  CObject* made = cls->CreateObject();
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(String)));
  // CreateObject hands over ownership; the caller deletes the object.
  delete made;
}

// For a text of length 3 the valid positions are 0 to 2, so At(3) does not reach the terminator
// but ends the process.
TEST(StringClassDeath, ProgrammingErrorsEndTheProgram) {
  // The messages go to the console output; the status is what callers see.
  EXPECT_EXIT({ String s(3, "abc"); s.At(3); }, ::testing::ExitedWithCode(1), "");
  // The cast selects the overload for plain text, as Assign also takes a String.
  EXPECT_EXIT({ String s; s.Assign(static_cast<const char*>(nullptr)); }, ::testing::ExitedWithCode(1), "");
}

}  // namespace

namespace {

TEST(Money, AssignmentKeepsTheCents) {
  CMoney m;
  // Assigning a double must not pass through an integer, which would leave 1234. The int and
  // unsigned values below must be accepted without a cast as well.
  m = 1234.5;
  EXPECT_EQ(m.GetValue(), 1234.5);
  m = 7;
  EXPECT_EQ(m.GetValue(), 7.0);
  m = 3u;
  EXPECT_EQ(m.GetValue(), 3.0);
}

}  // namespace
