/*
 * Turns one replaceable source of uniform numbers into the show's choices, falling back on the
 * runtime's generator while no source is set.
 */
#include "standup/show_random.h"

#include <algorithm>
#include <cmath>

#include "runtime/system.h"

namespace velsor::showrand {

namespace {
std::function<double()>& source() {
  static std::function<double()> s;
  return s;
}
}  // namespace

double unit() {
  double u = source() ? source()() : rt::random(1.0);
  if (!(u >= 0)) u = 0;  // NaN too
  if (u >= 1) u = std::nextafter(1.0, 0.0);
  return u;
}

int range(int a, int b) {
  if (b < a) std::swap(a, b);
  int n = b - a + 1;
  // A draw of 0.5 in range(0, 2) gives floor(1.5), so 1.
  return a + std::min(n - 1, static_cast<int>(std::floor(unit() * n)));
}

void setSource(std::function<double()> s) { source() = std::move(s); }

}  // namespace velsor::showrand
