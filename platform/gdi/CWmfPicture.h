// A Windows metafile read from bytes or a file: the standard header (a placeable header in
// front is accepted), and the records as a list of views into the data. Every size is checked
// against the data, so a damaged file is refused with a reason, never read outside its bytes.
#pragma once
#include <string>
#include <vector>

#include "platform/gdi/WinGdi.h"

struct WmfRecord {
  WORD function = 0;
  const BYTE* params = nullptr;  // into the picture's bytes
  std::size_t paramBytes = 0;
  // The i-th 16-bit parameter, or 0 beyond the record.
  int S(std::size_t i) const;
  WORD U(std::size_t i) const;
  DWORD D(std::size_t i) const;  // two words from word i, low word first
  std::size_t Words() const { return paramBytes / 2; }
};

class CWmfPicture {
 public:
  // Biggest file accepted: far above any page or logo.
  static constexpr std::size_t kMaxBytes = 32u << 20;

  CWmfPicture() = default;
  // The records point into the bytes: a picture moves but is never copied.
  CWmfPicture(const CWmfPicture&) = delete;
  CWmfPicture& operator=(const CWmfPicture&) = delete;
  CWmfPicture(CWmfPicture&&) = default;
  CWmfPicture& operator=(CWmfPicture&&) = default;

  BOOL Load(std::vector<BYTE> bytes);
  // Reads the file (a DOS or host path) with read access only.
  BOOL LoadFile(const char* fileName);

  const std::vector<WmfRecord>& GetRecords() const { return m_records; }
  // What reports about the picture call it: the file it was read from, else "a picture".
  const std::string& GetName() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // A record kind a player could not draw from this picture: TRUE the first time it is noted,
  // so each is reported once however often the picture is played.
  bool NoteUndrawn(WORD function) const;
  const std::string& GetError() const { return m_error; }
  WORD GetObjectCount() const { return m_objectCount; }
  BOOL HasPlaceableHeader() const { return m_placeable; }
  // The placeable header's bounds and units per inch (0 when none).
  const CRect& GetPlaceableBounds() const { return m_bounds; }
  int GetPlaceableInch() const { return m_inch; }

 private:
  BOOL Fail(const char* reason);
  std::vector<BYTE> m_bytes;
  std::string m_name = "a picture";
  mutable std::vector<WORD> m_undrawn;
  std::vector<WmfRecord> m_records;
  std::string m_error;
  WORD m_objectCount = 0;
  BOOL m_placeable = FALSE;
  CRect m_bounds;
  int m_inch = 0;
};
