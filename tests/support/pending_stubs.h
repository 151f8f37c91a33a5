// Stand-ins for the operations of the branches this one is built beside
// (conversation engine, detective and characters, shell services). Each is
// weak, so the real one wins as soon as it is linked in; they record what
// they were asked so tests can see it.
#pragma once

#include <string>
#include <vector>

namespace stubs {

struct Calls {
  std::vector<std::string> log;  // "startUniConv 0 -1", "nextUniConv 5", ...
  std::vector<std::string> held;  // inventory keys search_for_item finds
  bool ready = true;              // readyForInterview
  bool toiletOpen = false;
  bool insideFrame = true;
  int count(const std::string& prefix) const;
  void clear() {
    log.clear();
    held.clear();
    ready = true;
    toiletOpen = false;
    insideFrame = true;
  }
};
Calls& calls();

}  // namespace stubs
