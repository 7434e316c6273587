// The sample life-expectancy and net-cost-of-pure-insurance tables, generated from a stated
// mortality model (see data/tables/README.md). Sample data, not an insurer's.
//
// Model: Gompertz-Makeham force of mortality mu(x) = A + B c^x per sex, times a smoker
// loading for smokers (linear between the stated ages). One-year death rate of attained age
// x: q = 1 - exp(-loading(x + 0.5) (A + B c^x (c - 1) / ln c)). Select rates: q times
// select(d) at duration d, linear from `select_first` at duration 0 to 1 at duration 15
// (the ultimate column).
//
// LIFEEXP.FIL: one row per age from `first_age` (row = age - first_age), 4 columns (male
// non-smoker, male smoker, female non-smoker, female smoker); a cell's stored integer is the
// complete expectation of life in whole years (rounded).
// NCPI.FIL: 200 rows, row = 100 x sex + issue age (sex 0 female, 1 male, ages 0 to 99);
// 32 columns, 16 x smoker class + duration (0 to 15); the value is the rate per 100 of
// amount at risk, 100 q, of attained age issue age + duration, capped at `rate_cap`.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct GompertzMakeham {
  double A = 0, B = 0, c = 1;
};

struct MortalityModel {
  GompertzMakeham male, female;
  // Smoker loading: (age, factor) points, linear between them, flat beyond the ends.
  std::vector<std::pair<double, double>> smokerLoading;
  double selectFirst = 1.0;
  int lifeExpFirstAge = 16;
  int lifeExpLastAge = 120;
  double rateCap = 65.0;  // per 100

  // sex 0 female, 1 male; smoker 0 or 1.
  double DeathRate(int sex, int smoker, int age) const;
  double SelectDeathRate(int sex, int smoker, int issueAge, int duration) const;
  double LifeExpectancy(int sex, int smoker, int age) const;
};

// Throws SourceError.
MortalityModel ReadMortalityModel(const std::string& sourceFile);
std::string MakeLifeExpectancyTable(const MortalityModel& model);
std::string MakeNcpiTable(const MortalityModel& model);
