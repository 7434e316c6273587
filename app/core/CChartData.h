// The data set of one chart of a concept document; the chart side derives its data from
// this and the document deletes the sets it holds.
#pragma once

class CChartData {
 public:
  virtual ~CChartData() = default;
};
