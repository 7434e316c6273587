// Formatting a stored text with arguments whose kinds are checked against the text's own
// conversions. A text comes from a store or a resource library that an installation may
// replace, so it must never make printf read an argument that was not passed: a text whose
// conversions do not match the arguments (kind, number, or one such as %n, %p or %*d) is
// given back as it is.
#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

using FormatArgument = std::variant<long long, double, std::string>;

// %[flags][width][.precision][l]conversion: d i u x X o c take whole numbers, f F e E g G
// doubles, s texts; %% is a percent sign. fixedPiece, when given, rewrites what each %f
// printed (the editor groups the thousands of its amounts).
std::string FormatChecked(const std::string& text, const std::vector<FormatArgument>& arguments,
                          const std::function<std::string(const std::string&)>& fixedPiece = {});
