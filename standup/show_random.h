// The stand-up show's dice. Every random choice of the show (the joke, the
// order of the punchlines, who leaves, the seating, the bobbing and shouts,
// what is thrown, by whom and where) goes through here, so a test can put a
// scripted source in place of the runtime's generator.
#pragma once

#include <functional>

namespace velsor::showrand {

// Uniform in [0, 1).
double unit();
// A whole number from a to b, both ends included, each equally likely.
int range(int a, int b);
// True with probability p (one uniform draw below p).
inline bool chance(double p) { return unit() < p; }

// Replaces the source of uniform numbers; an empty function puts the
// runtime's generator back. Values outside [0, 1) are brought into it.
void setSource(std::function<double()> source);

}  // namespace velsor::showrand
