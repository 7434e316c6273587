/*
 * Stores values through a CArchive into an in-memory CMemFile, then checks the raw bytes and loads
 * them back. It also covers data that runs out in the middle of a value, and strings too long for
 * a one-byte length.
 */
#include <gtest/gtest.h>

#include "platform/CArchive.h"

namespace {

TEST(Archive, PrimitivesAreLittleEndianAndReadBack) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << static_cast<BYTE>(1) << static_cast<WORD>(0x0302) << static_cast<DWORD>(0x07060504) << 1.5
       << CString("abc");
  }
  // 1.5 is 0x3FF8000000000000, so its eight bytes end in F8 3F. The 3 after them is the string's
  // length.
  const std::vector<BYTE> expected = {1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 3, 'a', 'b', 'c'};
  EXPECT_EQ(file.Data(), expected);

  file.SeekToBegin();
  CArchive in(&file, CArchive::load);
  BYTE b; WORD w; DWORD d; double x; CString s;
  in >> b >> w >> d >> x >> s;
  EXPECT_EQ(b, 1);
  EXPECT_EQ(w, 0x0302);
  EXPECT_EQ(d, 0x07060504u);
  EXPECT_EQ(x, 1.5);
  EXPECT_STREQ(s, "abc");
}

TEST(Archive, ShortReadRaisesEndOfFile) {
  CMemFile file(std::vector<BYTE>{1, 2, 3});
  CArchive ar(&file, CArchive::load);
  DWORD d = 0;
  try {
    ar >> d;
    FAIL() << "no exception";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
  }
}

TEST(Archive, LongStringsUseTheWideLengthPrefix) {
  CMemFile file;
  std::string text(300, 'x');
  {
    CArchive ar(&file, CArchive::store);
    ar << CString(text.c_str());
  }
  // 300 is 0x012C: FF announces a 16-bit length, then come 2C and 01.
  ASSERT_EQ(file.Data().size(), 3u + 300u);
  EXPECT_EQ(file.Data()[0], 0xFF);
  EXPECT_EQ(file.Data()[1], 300 & 0xFF);
  EXPECT_EQ(file.Data()[2], 300 >> 8);
  file.SeekToBegin();
  CArchive in(&file, CArchive::load);
  CString back;
  in >> back;
  EXPECT_EQ(back.GetLength(), 300);
}

}  // namespace
