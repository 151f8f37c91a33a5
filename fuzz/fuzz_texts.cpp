// The item-text, phrase, taxi and robot readers on any file: they never
// fail, and what they give stays inside the file.
#include "conversation/data_files.h"
#include "conversation/texts.h"
#include "support/fuzz_support.h"

using fuzzsupport::require;
using namespace velsor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const DataLines f = parseDataLines(fuzzsupport::bytes(data, size));
  const ItemTexts t = readItemTexts(f);
  // A key listed twice would lengthen keys without adding an entry to a table looked up by key, so
  // equal sizes rule out repeats.
  require(t.keys.size() == t.items_look.size(), "each item key once");
  for (const std::string& k : t.keys)
    require(t.items_over.count(k) && t.items_desc.count(k) && t.items_bad.count(k), "every text of a key");
  size_t last = 0;
  bool first = true;
  for (const PhraseHeader& h : findPhraseHeaders(f)) {
    require(h.line < f.size() && h.line + h.count <= f.size(), "a phrase list lies inside the file");
    require(first || h.line > last, "headers in file order");
    first = false;
    last = h.line + h.count;
  }
  const std::vector<std::string> taxi = readTaxiPhrases(f);
  require(taxi.size() <= f.size(), "no more remarks than lines");
  const BotPhrases b = readBotPhrases(f);
  require(b.jokes.size() <= f.size(), "no more jokes than lines");
  return 0;
}
