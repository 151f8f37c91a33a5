/*
 * Evaluates small arithmetic expressions and writes their values into text. substitute finds each
 * braced piece, evalExpr runs a Parser over it, and formatNumber turns the result into a short
 * decimal. The parser computes as it reads, descending from sums through products and signs to
 * single values, with one shared cursor. An error clears a flag that is never set again, and
 * parsing carries on with a dummy value until the end, where the flag decides the outcome.
 */
#include "expr.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

// Ease out with a bounce at the end (a ball landing on the stage).
double bounceOut(double x) {
  // Four parabolas joined end to end. As 7.5625 is 2.75 squared, the first reaches exactly 1 at x
  // = 1/2.75, and the last ends at 0.015625 + 0.984375 = 1.
  x = clamp01(x);
  const double n1 = 7.5625, d1 = 2.75;
  if (x < 1 / d1) return n1 * x * x;
  if (x < 2 / d1) { x -= 1.5 / d1; return n1 * x * x + 0.75; }
  if (x < 2.5 / d1) { x -= 2.25 / d1; return n1 * x * x + 0.9375; }
  x -= 2.625 / d1;
  return n1 * x * x + 0.984375;
}

// Ease out that overshoots a little, then settles.
double backOut(double x) {
  // Runs from 0 to 1 but goes above 1 on the way: x = 0.5 already gives about 1.088.
  x = clamp01(x);
  const double c1 = 1.70158, c3 = c1 + 1;
  return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
}

// Good for one parse, since the cursor is not reset. It refers to the text and the variables
// without copying them, so both must outlive it.
class Parser {
 public:
  Parser(const std::string& s, const Vars& v) : s_(s), vars_(v) {}

  double parse(bool& ok) {
    double v = expr();
    skip();
    // Leftover text is an error too: "2 3" reads the 2 and stops, and the whole expression fails.
    ok = ok_ && pos_ == s_.size();
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
  }

 private:
  void skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool eat(char c) {
    skip();
    if (pos_ < s_.size() && s_[pos_] == c) { ++pos_; return true; }
    return false;
  }
  double expr() {
    double v = term();
    for (;;) {
      if (eat('+')) v += term();
      else if (eat('-')) v -= term();
      else return v;
    }
  }
  double term() {
    double v = unary();
    for (;;) {
      if (eat('*')) v *= unary();
      else if (eat('/')) {
        double d = unary();
        // Dividing by zero gives 0, so a drawing never receives an infinite coordinate from a
        // division such as 1/f on frame 0.
        v = d == 0 ? 0 : v / d;
      } else return v;
    }
  }
  // A power binds tighter than a sign before it and groups from the right: -2^2 is -4, 2^3^2 is
  // 512, and 2^-1 is 0.5.
  double unary() {
    if (eat('-')) return -unary();
    if (eat('+')) return unary();
    double b = primary();
    if (eat('^')) return std::pow(b, unary());
    return b;
  }
  double primary() {
    skip();
    if (pos_ >= s_.size()) { ok_ = false; return 0; }
    char c = s_[pos_];
    if (c == '(') {
      ++pos_;
      double v = expr();
      if (!eat(')')) ok_ = false;
      return v;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      // There is no exponent form: in "1e3" the number ends at 1 and the rest makes the expression
      // fail. A lone "." makes stod throw, which is caught below.
      size_t start = pos_;
      while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
      try {
        return std::stod(s_.substr(start, pos_ - start));
      } catch (...) {
        ok_ = false;
        return 0;
      }
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t start = pos_;
      while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) ++pos_;
      std::string id = s_.substr(start, pos_ - start);
      // A name followed by a bracket is a function, otherwise a variable, so the two may share a
      // name. pi is checked before the variables and cannot be replaced by one.
      if (eat('(')) {
        std::vector<double> a;
        if (!eat(')')) {
          do a.push_back(expr());
          while (eat(','));
          if (!eat(')')) ok_ = false;
        }
        return call(id, a);
      }
      if (id == "pi") return kPi;
      auto it = vars_.find(id);
      if (it == vars_.end()) { ok_ = false; return 0; }
      return it->second;
    }
    ok_ = false;
    return 0;
  }
  double call(const std::string& f, const std::vector<double>& a) {
    // A wrong argument count marks the failure and returns false, so the call drops through the
    // remaining tests to the final return.
    auto need = [&](size_t n) {
      if (a.size() != n) ok_ = false;
      return a.size() == n;
    };
    if (f == "sin" && need(1)) return std::sin(a[0]);
    if (f == "cos" && need(1)) return std::cos(a[0]);
    if (f == "abs" && need(1)) return std::fabs(a[0]);
    if (f == "floor" && need(1)) return std::floor(a[0]);
    if (f == "min" && need(2)) return std::min(a[0], a[1]);
    if (f == "max" && need(2)) return std::max(a[0], a[1]);
    // std::clamp needs its limits in order, so they are sorted here and may be given either way
    // round.
    if (f == "clamp" && need(3)) return std::clamp(a[0], std::min(a[1], a[2]), std::max(a[1], a[2]));
    if (f == "lerp" && need(3)) return a[0] + (a[1] - a[0]) * a[2];
    // Rounding down makes the result take the divisor's sign, so cycles run on smoothly below
    // zero: mod(-1, 4) is 3, where fmod would give -1.
    if (f == "mod" && need(2)) return a[1] == 0 ? 0 : a[0] - a[1] * std::floor(a[0] / a[1]);
    if (f == "ease" && need(1)) { double x = clamp01(a[0]); return x * x * (3 - 2 * x); }
    if (f == "bounce" && need(1)) return bounceOut(a[0]);
    if (f == "back" && need(1)) return backOut(a[0]);
    if (f == "step" && need(2)) return a[1] >= a[0] ? 1 : 0;
    if (f == "round" && need(1)) return std::round(a[0]);
    if (f == "sqrt" && need(1)) return a[0] > 0 ? std::sqrt(a[0]) : 0;
    // One turn of a sine wave per unit, and a triangle wave (0 at whole
    // numbers, 1 half way): the swing of a walk or a breath.
    if (f == "wave" && need(1)) return std::sin(2 * kPi * a[0]);
    if (f == "tri" && need(1)) { double x = a[0] - std::floor(a[0]); return x < 0.5 ? 2 * x : 2 - 2 * x; }
    // sel(c, a, b): a when c is above one half, else b.
    if (f == "sel" && need(3)) return a[0] > 0.5 ? a[1] : a[2];
    // pick(i, v0, v1, ...): the value at index i (rounded down, wrapping),
    // for a sequence of poses frame by frame.
    if (f == "pick") {
      if (a.size() < 2) { ok_ = false; return 0; }
      // k is the number of values. The second modulo lifts negative remainders: pick(-1, 10, 20,
      // 30) has k = 3 and takes index 2, which is 30.
      long k = long(a.size() - 1);
      long i = long(std::floor(a[0]));
      return a[size_t(1 + ((i % k) + k) % k)];
    }
    ok_ = false;
    return 0;
  }

  const std::string& s_;
  const Vars& vars_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace

// ok may be null; a failure then shows only as the NaN returned.
double evalExpr(const std::string& text, const Vars& vars, bool* ok) {
  bool good = false;
  double v = Parser(text, vars).parse(good);
  if (ok) *ok = good;
  return v;
}

// Three decimals with the trailing zeros cut: 0.5 gives "0.5" and 2 gives "2". The cut stops at
// the point, so 100 keeps its zeros. A tiny negative such as -0.0001 is rounded to "-0" and
// written as "0", as are values that are not finite or too long for the buffer.
std::string formatNumber(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%.3f", v);
  if (n <= 0 || n >= int(sizeof buf)) return "0";
  while (n > 0 && buf[n - 1] == '0') --n;
  if (n > 0 && buf[n - 1] == '.') --n;
  buf[n] = 0;
  if (n == 0 || std::strcmp(buf, "-0") == 0) return "0";
  return std::string(buf, size_t(n));
}

// With w = 64, "{w/2}" becomes "32". A piece that does not evaluate is copied with its braces,
// which lets a style rule such as {fill:red} through unchanged. Braces do not nest, and inserted
// values are not scanned again.
std::string substitute(const std::string& text, const Vars& vars) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('{', i);
    if (open == std::string::npos) break;
    size_t close = text.find('}', open + 1);
    if (close == std::string::npos) break;
    out.append(text, i, open - i);
    bool ok = false;
    double v = evalExpr(text.substr(open + 1, close - open - 1), vars, &ok);
    if (ok) out += formatNumber(v);
    else out.append(text, open, close - open + 1);
    i = close + 1;
  }
  out.append(text, i, std::string::npos);
  return out;
}

}  // namespace assetgen
