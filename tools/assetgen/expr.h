// A small arithmetic evaluator for the animated art templates: numbers,
// variables, + - * / ^, parentheses and a few functions (sin, cos, abs, floor,
// min, max, clamp, lerp, mod, ease, bounce, back, step, round, sqrt, wave,
// tri, sel, pick). An expression that
// does not parse evaluates to NaN and sets ok to false.
#pragma once

#include <map>
#include <string>

namespace assetgen {

using Vars = std::map<std::string, double>;

double evalExpr(const std::string& text, const Vars& vars, bool* ok = nullptr);

// Replaces every "{expr}" in a template by its value. Braces whose content
// does not parse (style blocks and the like) are left as they stand.
std::string substitute(const std::string& text, const Vars& vars);

// Formats a number the way the templates want it: short, no exponent.
std::string formatNumber(double v);

}  // namespace assetgen
