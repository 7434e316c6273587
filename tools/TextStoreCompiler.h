// Compiles text sections (one YAML file each) into the text store FINOVAR.WCT.
//
// Source of one section:
//   section: IDST_ERROR              # the name (at most 30 characters)
//   follows_output_language: false   # true: flag 2, re-read when the report language changes
//   strings:                         # by index, 0 to 254; indices left out are empty texts
//     1: {en: "English text", fr: "Texte français"}
//     2: {same: "Tapwell"}                           # one text for both languages
//     3: {en: [first, second], fr: [premier, second]} # a multi-part string (same count)
//     4: {en: [], fr: []}                            # an empty multi-part string (kind 0)
//     5: {en: "...", fr: "...", scrambled: true}     # stored scrambled
//     6: {en: [a], fr: [b], capacity: 4}             # room for more components than given
// Each simple text gets the buffer size of the longer of its two languages, so the copies
// never disagree on sizes.
#pragma once
#include <string>
#include <vector>

// The whole store for these section files; throws SourceError.
std::string CompileTextStore(const std::vector<std::string>& sourceFiles);
