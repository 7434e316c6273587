/*
 * Builds two encoded tables from a mortality law read from YAML: life expectancies, and yearly
 * death rates by issue age and duration. ReadMortalityModel checks the parameters, and the
 * formulas rely on those checks. DeathRate is the base; SelectDeathRate scales it for the years
 * after issue, and LifeExpectancy follows survivors through it age by age. The two Make functions
 * arrange the results in rows for EncodeTable. Sex 1 means male, and a smoker value other than 0
 * applies the loading.
 */
#include "tools/MortalityTables.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/DataSource.h"
#include "tools/TableCompiler.h"

namespace {
constexpr int kOmega = 130;  // no one lives past this age in the model

// Keeps three decimals in 16 bits: 2.5 becomes 2500, and 70 is held at 65535.
unsigned Stored(double value) {
  long long v = std::llround(value * 1000.0);
  return static_cast<unsigned>(std::clamp<long long>(v, 0, 65535));
}
}  // namespace

// Integrates the force of mortality A + B*c^x over the year from age to age + 1 and turns it into
// a probability by 1 - exp(-loading * integral). It needs c above 1, as log(c) is a divisor.
double MortalityModel::DeathRate(int sex, int smoker, int age) const {
  const GompertzMakeham& g = sex == 1 ? male : female;
  double integral = g.A + g.B * std::pow(g.c, age) * (g.c - 1.0) / std::log(g.c);
  double loading = 1.0;
  if (smoker && !smokerLoading.empty()) {
    // The loading is taken at mid-year, flat outside the given points and linear between them.
    // With points (30, 2.0) and (40, 1.5), age 34 gives x = 34.5 and 2.0 - 0.5 * 4.5 / 10 = 1.775.
    double x = age + 0.5;
    if (x <= smokerLoading.front().first) {
      loading = smokerLoading.front().second;
    } else if (x >= smokerLoading.back().first) {
      loading = smokerLoading.back().second;
    } else {
      for (std::size_t i = 1; i < smokerLoading.size(); ++i)
        if (x <= smokerLoading[i].first) {
          auto [x0, f0] = smokerLoading[i - 1];
          auto [x1, f1] = smokerLoading[i];
          loading = f0 + (f1 - f0) * (x - x0) / (x1 - x0);
          break;
        }
    }
  }
  return 1.0 - std::exp(-loading * integral);
}

double MortalityModel::SelectDeathRate(int sex, int smoker, int issueAge, int duration) const {
  // Rises in a straight line from selectFirst at issue to 1 after 15 years: with selectFirst 0.4,
  // duration 5 gives 0.4 + 0.6 * 5 / 15 = 0.6.
  double factor = duration >= 15 ? 1.0 : selectFirst + (1.0 - selectFirst) * duration / 15.0;
  return DeathRate(sex, smoker, issueAge + duration) * factor;
}

double MortalityModel::LifeExpectancy(int sex, int smoker, int age) const {
  // Complete expectation by the trapezoid rule over whole years of survival.
  double alive = 1.0, years = 0.0;
  // Ends at kOmega or once survivors are negligible; a start at kOmega or above returns 0.
  for (int x = age; x < kOmega && alive > 1e-12; ++x) {
    double next = alive * (1.0 - DeathRate(sex, smoker, x));
    years += (alive + next) / 2.0;
    alive = next;
  }
  return years;
}

MortalityModel ReadMortalityModel(const std::string& sourceFile) {
  DataSource src(sourceFile);
  const YAML::Node& root = src.Root();
  src.OnlyKeys(root, {"model", "note", "male", "female", "smoker_loading", "select_first", "lifeexp", "ncpi"});
  if (src.Text(src.Need(root, "model"), "model") != "gompertz-makeham")
    src.Fail(root["model"], "the only model is gompertz-makeham");
  MortalityModel m;
  auto law = [&](const char* key) {
    YAML::Node n = src.Need(root, key);
    src.NeedMap(n, key);
    src.OnlyKeys(n, {"A", "B", "c"});
    GompertzMakeham g;
    g.A = src.Number(src.Need(n, "A"), "A");
    g.B = src.Number(src.Need(n, "B"), "B");
    g.c = src.Number(src.Need(n, "c"), "c");
    if (g.A < 0 || g.B <= 0 || g.c <= 1.0) src.Fail(n, "the law needs A >= 0, B > 0 and c > 1");
    return g;
  };
  m.male = law("male");
  m.female = law("female");
  YAML::Node loading = src.Need(root, "smoker_loading");
  src.NeedSequence(loading, "smoker_loading");
  for (const YAML::Node& p : loading) {
    src.NeedMap(p, "a loading point");
    src.OnlyKeys(p, {"age", "factor"});
    double age = src.Number(src.Need(p, "age"), "age");
    double factor = src.Number(src.Need(p, "factor"), "factor");
    if (factor < 1.0) src.Fail(p, "a smoker loading below 1 would make smokers live longer");
    // Strictly rising ages keep the divisor x1 - x0 in DeathRate above zero.
    if (!m.smokerLoading.empty() && age <= m.smokerLoading.back().first) src.Fail(p, "loading ages must increase");
    m.smokerLoading.emplace_back(age, factor);
  }
  // This key, lifeexp and ncpi are optional; without them the model keeps its initial values.
  if (root["select_first"]) {
    m.selectFirst = src.Number(root["select_first"], "select_first");
    if (m.selectFirst <= 0 || m.selectFirst > 1) src.Fail(root["select_first"], "select_first lies in (0, 1]");
  }
  if (YAML::Node le = root["lifeexp"]) {
    src.OnlyKeys(le, {"first_age", "last_age"});
    m.lifeExpFirstAge = static_cast<int>(src.Integer(src.Need(le, "first_age"), "first_age", 0, 120));
    m.lifeExpLastAge = static_cast<int>(src.Integer(src.Need(le, "last_age"), "last_age", m.lifeExpFirstAge, kOmega - 1));
  }
  if (YAML::Node n = root["ncpi"]) {
    src.OnlyKeys(n, {"rate_cap"});
    m.rateCap = src.Number(src.Need(n, "rate_cap"), "rate_cap");
    // 65.535 is the largest value Stored can hold in thousandths.
    if (m.rateCap <= 0 || m.rateCap > 65.535) src.Fail(n, "rate_cap lies in (0, 65.535]");
  }
  return m;
}

std::string MakeLifeExpectancyTable(const MortalityModel& model) {
  std::vector<std::vector<unsigned>> rows;
  for (int age = model.lifeExpFirstAge; age <= model.lifeExpLastAge; ++age) {
    std::vector<unsigned> row;
    // Columns run male non-smoker, male smoker, female non-smoker, female smoker, in whole years.
    for (int sex : {1, 0})
      for (int smoker : {0, 1})
        row.push_back(static_cast<unsigned>(std::lround(model.LifeExpectancy(sex, smoker, age))));
    rows.push_back(std::move(row));
  }
  return EncodeTable(rows);
}

std::string MakeNcpiTable(const MortalityModel& model) {
  std::vector<std::vector<unsigned>> rows;
  // Female rows come first here, unlike the columns above. The row is sex * 100 + age and the
  // column smoker * 16 + duration: a male smoker aged 45 at issue, duration 3, is in row 145,
  // column 19.
  for (int sex : {0, 1})
    for (int age = 0; age < 100; ++age) {
      std::vector<unsigned> row;
      for (int smoker : {0, 1})
        for (int duration = 0; duration < 16; ++duration)
          row.push_back(Stored(std::min(model.rateCap, 100.0 * model.SelectDeathRate(sex, smoker, age, duration))));
      rows.push_back(std::move(row));
    }
  return EncodeTable(rows);
}
