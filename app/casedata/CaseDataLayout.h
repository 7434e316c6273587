// The byte positions of the case data object (CInternalBridgeInfo) in memory, shared by the
// main program and the withdrawal engine. The engine is handed the object's address and
// reads it by position, so the order and widths of these members are a contract: the
// main program's class pins itself to these numbers with static_asserts, and the engine
// reads through the helpers below (by value, with memcpy; never through references).
// Pointer-sized members (the class-dispatch pointer, string handles, pointers) take the
// native width; the 32-bit set below is the historic layout, the 64-bit set ours.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace CaseDataLayout {

struct Offsets {
  std::size_t pointer;  // width of a pointer-sized member
  std::size_t editorMark, ncpiTable, formatCode, productName, clientName, agentName;
  std::size_t gender, age, insuredClass, faceAmount, taxRate, caseRate, caseAmount;
  std::size_t productType, dbType, premiumPeriod, premiumPattern, exempt, conceptMask1;
  std::size_t columnMask, withdrawalLibPath, firstWithdrawalYear, lastWithdrawalYear;
  std::size_t bandCount, bands, reserved1, insuredCount, policyType, insureds, reserved2;
  std::size_t years, premiumYears, columns, reserved3, reserved4, conceptMask2, size;
  std::size_t bandSize, insuredSize;
};

constexpr std::size_t kBands = 5;
constexpr std::size_t kInsureds = 5;
constexpr std::size_t kColumns = 12;
constexpr std::size_t kYears = 100;

// Walks the member table in order, each member directly after the last (1-byte packing).
constexpr Offsets For(std::size_t ptr) {
  Offsets o{};
  o.pointer = ptr;
  o.bandSize = 8 + 1;                  // m_dRate, m_nFromYear
  o.insuredSize = 1 + 1 + 1 + ptr + 8;  // age, class, gender, name handle, face
  std::size_t at = ptr;  // after the class-dispatch pointer
  auto take = [&at](std::size_t width) { std::size_t here = at; at += width; return here; };
  o.editorMark = take(4);
  o.ncpiTable = take(ptr);
  o.formatCode = take(1);
  o.productName = take(ptr);
  o.clientName = take(ptr);
  o.agentName = take(ptr);
  o.gender = take(1);
  o.age = take(1);
  o.insuredClass = take(1);
  o.faceAmount = take(8);
  o.taxRate = take(8);
  o.caseRate = take(8);
  o.caseAmount = take(8);
  o.productType = take(4);
  o.dbType = take(4);
  o.premiumPeriod = take(4);
  o.premiumPattern = take(4);
  o.exempt = take(1);
  o.conceptMask1 = take(4);
  o.columnMask = take(4);
  o.withdrawalLibPath = take(ptr);
  o.firstWithdrawalYear = take(1);
  o.lastWithdrawalYear = take(1);
  o.bandCount = take(1);
  o.bands = take(kBands * o.bandSize);
  o.reserved1 = take(4);
  o.insuredCount = take(1);
  o.policyType = take(4);
  o.insureds = take(kInsureds * o.insuredSize);
  o.reserved2 = take(4);
  o.years = take(1);
  o.premiumYears = take(1);
  o.columns = take(kColumns * ptr);
  o.reserved3 = take(4);
  o.reserved4 = take(4);
  o.conceptMask2 = take(4);
  o.size = at;
  return o;
}

// The historic 32-bit positions, as the engine's documentation gives them.
constexpr Offsets k32 = For(4);
static_assert(k32.columnMask == 81 && k32.bandCount == 91 && k32.bands == 92);
static_assert(k32.years == 225 && k32.columns == 227 && k32.size == 287);
static_assert(k32.insureds == 146 && k32.conceptMask2 == 283);

// The 64-bit positions of this build.
constexpr Offsets k64 = For(8);
static_assert(k64.columnMask == 101 && k64.bandCount == 115 && k64.bands == 116);
static_assert(k64.years == 269 && k64.columns == 271 && k64.size == 379);
static_assert(k64.insureds == 170 && k64.conceptMask2 == 375);

constexpr Offsets kNative = For(sizeof(void*));
static_assert(sizeof(void*) == 4 || sizeof(void*) == 8, "only 32- and 64-bit builds are laid out");

// Readers for the engine: by value, from the object's address.
template <typename T>
inline T Read(const void* object, std::size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const unsigned char*>(object) + offset, sizeof(T));
  return value;
}

inline std::uint32_t ColumnMask(const void* object) { return Read<std::uint32_t>(object, kNative.columnMask); }
inline std::uint8_t BandCount(const void* object) { return Read<std::uint8_t>(object, kNative.bandCount); }
inline double BandRate(const void* object, std::size_t band) {
  return Read<double>(object, kNative.bands + band * kNative.bandSize);
}
inline std::uint8_t BandFromYear(const void* object, std::size_t band) {
  return Read<std::uint8_t>(object, kNative.bands + band * kNative.bandSize + 8);
}
inline std::uint8_t Years(const void* object) { return Read<std::uint8_t>(object, kNative.years); }
// The address of column c's 100 yearly doubles (a column object begins with them).
inline const void* ColumnValues(const void* object, std::size_t column) {
  return Read<const void*>(object, kNative.columns + column * kNative.pointer);
}
inline double ColumnValue(const void* object, std::size_t column, std::size_t year) {
  return Read<double>(ColumnValues(object, column), year * sizeof(double));
}

}  // namespace CaseDataLayout
