// The split-dollar concept: each year's premium and the policy's values are shared between
// two parties, by the growth of the fund value, the growth of the surrender value or the
// net cost of pure insurance, and the split may be reversed. CI_SD offers it, and MI_SD of
// the planning concepts offers it again under its own names: both are this code, given the
// names of SplitDollarNames.
#pragma once
#include <string>
#include <vector>

#include "concepts/framework/CConceptView.h"
#include "forms/records/CConceptRecord.h"
#include "platform/WinTypes.h"

namespace SplitDollar {

enum Basis : int { kFundValue = 0, kSurrenderValue = 1, kNcpi = 2 };

// The choices as the calculation and the report use them. A stored reverse byte other than
// 0 reads as 1, and a basis above 2 as 2: either would otherwise index past the two parties'
// columns (into the case data's) or past the three captions and paragraphs.
inline int Reverse(BYTE stored) { return stored != 0 ? 1 : 0; }
inline int Basis(BYTE stored) { return stored > kNcpi ? kNcpi : static_cast<int>(stored); }

// What one year of the split reads.
struct YearValues {
  double premium = 0.0;        // P, column 0 of the ledger
  double deathBenefit = 0.0;   // D, column 5 of the ledger
  double value = 0.0;          // the fund or surrender value of the year
  double previousValue = 0.0;  // the same of the year before (not read in year 0)
  double fundValue = 0.0;      // the fund value of the year (the NCPI split shows it)
  double ncpi = 0.0;           // the NCPI of the year
};

// Columns 1 to 4 of the year into columns[1..4] (columns[0] is left alone). value and
// previousValue are the fund value's for basis 0 and the surrender value's for basis 1.
void SplitYear(int basis, int reverse, int year, const YearValues& v, double columns[5]);

}  // namespace SplitDollar

// The record of a split-dollar concept: the common fields, then the basis and reverse bytes.
class SplitDollarRecord : public CConceptRecord {
  DECLARE_DYNAMIC(SplitDollarRecord)

 public:
  // A load keeps the bytes as the file has them; the calculation and the report read them
  // through SplitDollar::Basis and SplitDollar::Reverse.
  void Serialize(CArchive& ar) override;
  void DescribeFields(RecordFieldList& fields) override;

  BYTE m_nSplitBasis = 0;  // 0 fund value, 1 surrender value, 2 NCPI
  BYTE m_bReverse = 0;     // 1 the split is reversed
};

// What tells one split-dollar concept from the other.
struct SplitDollarNames {
  UINT dialog;
  const char* dialogName;
  const char* iconName;
  const char* paragraphFormat;  // "FF_CI_SD_%c%cSPLIT_TEXT"
  // The help table: 1200 to 1211, then 1212 and 1213 with the concept's own ids.
  const DWORD* helpIds;
};

class SplitDollarView : public CConceptView {
 public:
  explicit SplitDollarView(const SplitDollarNames& names);

  void PrintAssumptions(UINT sections, double d1, double d2, double d3, double d4, double d5, double d6) override;
  void PrintConceptText() override;
  void GetChartNote(int chart, CString& note) override;
  BOOL Calculate() override;
  void BindControls(BOOL bNew) override;

  // The key of the split paragraph the report prints.
  CString SplitParagraphKey() const;
  // The paragraphs PrintConceptText prints, in order; the last closes the text.
  std::vector<std::string> ConceptTextKeys() const;
  // Caption code of the report layout: the party line (2 normal, 3 reversed) and the
  // basis line (4 fund value, 5 surrender value, 6 NCPI).
  int PartyCaptionCode() const;
  int BasisCaptionCode() const;
  // The assumption sections asked of the base: no capital-gains line, a closing heading.
  static UINT AssumptionSections(UINT sections) { return (sections & ~0x200u) | 0x40u; }

  SplitDollarRecord* GetRecord() const { return static_cast<SplitDollarRecord*>(GetConceptRecord()); }

 private:
  const char* m_pszParagraphFormat;
};
