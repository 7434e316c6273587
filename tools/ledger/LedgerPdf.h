// The --pdf output of the ledger runner: the toolkit started offscreen (fonts and the
// painter, no display) and the runner's PDF hook set to print as the Print command does.
// Shared by finovar-ledger and the tests' harness, so both print alike.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tools/ledger/core/LedgerRunner.h"

class QApplication;

// When args ask for --pdf: the toolkit (keep it for the run) and environment.printToPdf set;
// otherwise null and the environment as it was.
std::unique_ptr<QApplication> PrepareLedgerPdf(const std::vector<std::string>& args, int& argc, char** argv,
                                               LedgerEnvironment& environment);
