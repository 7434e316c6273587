// A case data object built as raw bytes at the positions of app/casedata/CaseDataLayout.h, with real
// result columns: what the engine sees of the main program's object, and nothing more.
#pragma once
#include <cstring>
#include <initializer_list>
#include <vector>

#include "app/casedata/CaseDataLayout.h"
#include "forms/values/CL_VALUES.h"

class RawCase {
 public:
  explicit RawCase(int years) {
    using namespace CaseDataLayout;
    Put<std::uint32_t>(kNative.columnMask, 127);  // columns 0..6, no case withdrawals
    Put<std::uint8_t>(kNative.years, static_cast<std::uint8_t>(years));
    SetBands({{0.06, 0}});
    for (std::size_t c = 0; c < kColumns; ++c) {
      const double* values = m_columns[c].Data();
      std::memcpy(m_bytes + kNative.columns + c * kNative.pointer, &values, sizeof values);
    }
  }
  RawCase(const RawCase&) = delete;
  RawCase& operator=(const RawCase&) = delete;

  const void* Object() const { return m_bytes; }

  struct Band { double rate; int fromYear; };
  void SetBands(std::initializer_list<Band> bands) {
    using namespace CaseDataLayout;
    std::size_t b = 0;
    for (const Band& band : bands) {
      Put<double>(kNative.bands + b * kNative.bandSize, band.rate);
      Put<std::uint8_t>(kNative.bands + b * kNative.bandSize + 8, static_cast<std::uint8_t>(band.fromYear));
      ++b;
    }
    Put<std::uint8_t>(kNative.bandCount, static_cast<std::uint8_t>(b));
  }
  void SetBandCount(int count) { Put<std::uint8_t>(CaseDataLayout::kNative.bandCount, static_cast<std::uint8_t>(count)); }
  void SetYears(int years) { Put<std::uint8_t>(CaseDataLayout::kNative.years, static_cast<std::uint8_t>(years)); }
  void SetColumnMask(std::uint32_t mask) { Put<std::uint32_t>(CaseDataLayout::kNative.columnMask, mask); }

  // Values from year 0; the last one given repeats to the end of the column.
  void SetColumn(int column, std::vector<double> values) {
    for (int y = 0; y < CL_VALUES::kYears; ++y)
      m_columns[column].SetAt(y, values.empty() ? 0.0 : values[std::min<std::size_t>(y, values.size() - 1)]);
  }
  void Set(int column, int year, double value) { m_columns[column].SetAt(year, value); }

 private:
  template <typename T>
  void Put(std::size_t offset, T value) { std::memcpy(m_bytes + offset, &value, sizeof value); }

  alignas(8) unsigned char m_bytes[CaseDataLayout::kNative.size] = {};
  CL_VALUES m_columns[CaseDataLayout::kColumns];
};
