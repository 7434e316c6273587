/*
 * Checks the bytes of a Windows metafile and splits them into a list of records for later reading.
 * LoadFile reads the file and hands its bytes to Load, which takes an optional placeable header,
 * the standard header and then the records up to the end record. The records point into m_bytes
 * rather than holding copies, so they are good only while that buffer is unchanged.
 */
#include "platform/gdi/CWmfPicture.h"

#include "platform/CFile.h"
#include "platform/LittleEndian.h"
#include "platform/gdi/WmfRecords.h"

namespace {
using le::Dword;
using le::Word;
}  // namespace

int WmfRecord::S(std::size_t i) const { return static_cast<std::int16_t>(U(i)); }
// A parameter past the end of the record reads as 0, so a short record cannot lead to a read
// outside it; S and D rely on this too.
WORD WmfRecord::U(std::size_t i) const { return i < Words() ? Word(params + 2 * i) : 0; }
DWORD WmfRecord::D(std::size_t i) const { return U(i) | (static_cast<DWORD>(U(i + 1)) << 16); }

// True only the first time a function is noted since the last Load, so a caller can report each
// one once.
bool CWmfPicture::NoteUndrawn(WORD function) const {
  for (WORD f : m_undrawn)
    if (f == function) return false;
  m_undrawn.push_back(function);
  return true;
}

BOOL CWmfPicture::Fail(const char* reason) {
  m_error = reason;
  // Records read before the error are dropped, so a damaged file never leaves half a picture.
  m_records.clear();
  return FALSE;
}

BOOL CWmfPicture::LoadFile(const char* fileName) {
  m_name = fileName != nullptr ? fileName : "a picture";
  CFile file;
  if (!file.Open(fileName, CFile::modeRead | CFile::typeBinary, nullptr)) return Fail("the file cannot be opened");
  try {
    long long length = file.GetLength();
    if (length < 0 || static_cast<unsigned long long>(length) > kMaxBytes) return Fail("the file is too large");
    std::vector<BYTE> bytes(static_cast<std::size_t>(length));
    if (length > 0 && file.Read(bytes.data(), static_cast<UINT>(length)) != static_cast<UINT>(length))
      return Fail("the file cannot be read");
    return Load(std::move(bytes));
  } catch (const CException&) {
    return Fail("the file cannot be read");
  }
}

BOOL CWmfPicture::Load(std::vector<BYTE> bytes) {
  m_bytes = std::move(bytes);
  m_records.clear();
  m_error.clear();
  m_undrawn.clear();
  m_placeable = FALSE;
  m_bounds = {};
  m_inch = 0;
  if (m_bytes.size() > kMaxBytes) return Fail("the file is too large");
  std::size_t pos = 0;
  const BYTE* data = m_bytes.data();
  std::size_t size = m_bytes.size();
  if (size >= 4 && Dword(data) == wmf::kPlaceableKey) {
    if (size < wmf::kPlaceableHeaderBytes) return Fail("the placeable header is cut short");
    m_placeable = TRUE;
    auto s = [&](std::size_t at) { return static_cast<int>(static_cast<std::int16_t>(Word(data + at))); };
    // The bounds are signed words that start at byte 6; the units per inch after them are
    // unsigned.
    m_bounds = {s(6), s(8), s(10), s(12)};
    m_inch = Word(data + 14);
    pos = wmf::kPlaceableHeaderBytes;
  }
  // pos is at most size here, so the subtraction cannot wrap.
  if (size - pos < 18) return Fail("the header is cut short");
  WORD type = Word(data + pos);
  WORD headerWords = Word(data + pos + 2);
  WORD version = Word(data + pos + 4);
  if ((type != wmf::kMemoryMetafile && type != wmf::kDiskMetafile) || headerWords != wmf::kHeaderWords || (version != 0x0100 && version != 0x0300))
    return Fail("the data is not a Windows metafile");
  m_objectCount = Word(data + pos + 10);
  pos += 18;
  bool ended = false;
  while (pos + 6 <= size) {
    DWORD words = Dword(data + pos);
    // A size of 0 would also leave pos where it is and the loop would never end.
    if (words < 3) return Fail("a record is shorter than its own header");
    // The product is taken in 64 bits: 0x80000003 words doubled in 32 bits would come out as 6 and
    // pass the test.
    if (static_cast<unsigned long long>(words) * 2 > size - pos) return Fail("a record runs past the end of the file");
    WmfRecord record;
    record.function = Word(data + pos + 4);
    record.params = data + pos + 6;
    record.paramBytes = static_cast<std::size_t>(words) * 2 - 6;
    pos += static_cast<std::size_t>(words) * 2;
    if (record.function == wmf::META_EOF) {
      ended = true;
      break;
    }
    m_records.push_back(record);
  }
  // Running out of data without an end record is taken as a truncated file, even if the records so
  // far were whole.
  if (!ended) return Fail("the end record is missing");
  return TRUE;
}
