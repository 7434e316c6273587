// A ledger table of a report layout: flags, counts, the title item, the heading band and
// the columns. Texts come through the owning report layout.
#pragma once
#include <cstdio>
#include <vector>

#include "forms/stores/CLayoutCell.h"
#include "forms/stores/CLayoutHeading.h"

class CReportLayout;

class CLayoutTable {
 public:
  // Set and cleared by concept code at run time: the table has no result columns.
  enum : WORD { kNoResults = 2 };

  explicit CLayoutTable(CReportLayout* owner) : m_pOwner(owner) {}

  // Reads a table block. Throws CStoreDamage.
  void Read(std::FILE* file);

  BOOL TestFlag(WORD bits) const { return (m_wFlags & bits) != 0 ? TRUE : FALSE; }
  void SetFlag(WORD bits) { m_wFlags = static_cast<WORD>(m_wFlags | bits); }
  void ClearFlag(WORD bits) { m_wFlags = static_cast<WORD>(m_wFlags & ~bits); }
  WORD GetFlags() const { return m_wFlags; }

  int GetTitleCount() const { return m_nTitleCount; }
  int GetHeadingCount() const { return static_cast<int>(m_headings.size()); }
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  // Lines of the heading band and of the column captions in a report language.
  int GetHeadingLines(BOOL french) const { return french ? m_nHeadingLinesFrench : m_nHeadingLinesEnglish; }
  int GetCaptionLines(BOOL french) const { return french ? m_nCaptionLinesFrench : m_nCaptionLinesEnglish; }
  const CLayoutItem* GetTitle() const { return m_nTitleCount ? &m_title : nullptr; }
  const CLayoutHeading* GetHeading(int i) const {
    return i >= 0 && i < GetHeadingCount() ? &m_headings[static_cast<std::size_t>(i)] : nullptr;
  }
  const CLayoutCell* GetColumn(int i) const {
    return i >= 0 && i < GetColumnCount() ? &m_columns[static_cast<std::size_t>(i)] : nullptr;
  }

  // Texts of the owner's caption section, the code taken directly.
  const char* GetRowText(int code, int component) const;
  int GetRowComponentCount(int code) const;
  CReportLayout* GetOwner() const { return m_pOwner; }

  // Draws the table's title and heading block on the current illustration page, then a
  // rule (or a blank line). Defined with the output code, which has the page composer.
  void Print(BOOL rule) const;

 private:
  WORD m_wFlags = 0;
  BYTE m_nTitleCount = 0;
  BYTE m_nHeadingLinesEnglish = 0;
  BYTE m_nHeadingLinesFrench = 0;
  BYTE m_nCaptionLinesEnglish = 0;
  BYTE m_nCaptionLinesFrench = 0;
  CLayoutItem m_title;
  std::vector<CLayoutHeading> m_headings;
  std::vector<CLayoutCell> m_columns;
  CReportLayout* m_pOwner;
};
