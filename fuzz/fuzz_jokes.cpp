// The jokes reader and checker on any file: they never fail, the table
// holds no more than its room, and a file called playable has a group of a
// run's worth of jokes.
#include <map>

#include "standup/jokes.h"
#include "support/fuzz_support.h"

using fuzzsupport::require;
using namespace velsor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzsupport::bytes(data, size);
  const JokesFile f = parseJokes(text);
  require(f.jokes.size() <= static_cast<size_t>(kMaxJokes), "the table holds no more than its room");
  std::map<int, int> perGroup;
  for (const Joke& j : f.jokes) ++perGroup[j.group];
  for (int g : f.usableGroups()) require(perGroup[g] >= kJokesPerRun, "a usable group has a run's worth of jokes");
  require(f.maxJokeGroup() >= 0, "the highest group is 0 at least");
  (void)checkJokesText("fuzz", text);
  return 0;
}
