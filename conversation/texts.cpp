/*
 * Parses line-based data files into short texts and keeps them for lookup. Each read function
 * works only on the lines handed to it; the matching load function picks the file for g.language
 * and stores the result. Item texts go into the XmlItems instance, phrase lists, remarks and jokes
 * into g, and the robot's block also into a static kept here. The lookups read only that stored
 * state, so a load must come first, and they answer "" when a key or remark is absent.
 */
#include "conversation/texts.h"

#include <algorithm>

#include "conversation/conv_links.h"
#include "conversation/item_conv.h"
#include "shell/globals.h"

namespace velsor {

// --- Item texts -------------------------------------------------------------------------------

ItemTexts readItemTexts(const DataLines& f) {
  ItemTexts t;
  const size_t n = f.size();
  for (size_t i = 0; i < n; ++i) {
    const std::string& line = f.at(i);
    if (line.find('<') == std::string::npos || line.find('/') != std::string::npos) continue;
    const std::string key = clean_string(f.at(i + 1), 1);
    const std::string texts[4] = {clean_string(f.at(i + 2), 1), clean_string(f.at(i + 3), 1),
                                  clean_string(f.at(i + 4), 1), clean_string(f.at(i + 5), 1)};
    // With the loop's own increment this resumes after the refusal: a header at 10 takes 11 to 15
    // and the search goes on at 16, so a "<" inside those texts opens no record.
    i += 5;
    // Tested after the skip above, so a repeated record is still consumed whole. One map can speak
    // for all four because they are filled together.
    if (key.empty() || t.items_look.count(key)) continue;
    t.keys.push_back(key);
    t.items_look[key] = texts[0];
    t.items_over[key] = texts[1];
    t.items_desc[key] = texts[2];
    t.items_bad[key] = texts[3];
  }
  return t;
}

void XmlItems::onCreate() {
  persistent = true;
  visible = false;
  load(g.language);
}

void XmlItems::load(const std::string& language) {
  ItemTexts t = readItemTexts(*keptDataLines(dataFilePath(itemTextFile(language))));
  // Each map is replaced whole, so no key of the earlier language lingers.
  items_look = std::move(t.items_look);
  items_over = std::move(t.items_over);
  items_desc = std::move(t.items_desc);
  items_bad = std::move(t.items_bad);
}

void createItemTextReader() {
  if (!rt::instanceExists<XmlItems>()) rt::instanceCreate<XmlItems>(0, 0);
}

XmlItems* xmlItems() { return rt::instanceFirst<XmlItems>(); }

namespace {
// The member pointer lets four lookups share one body. It uses find because [] would add an empty
// entry for each missed key.
std::string lookUp(std::map<std::string, std::string> XmlItems::*map, const std::string& key) {
  XmlItems* x = xmlItems();
  if (!x) return "";
  auto it = (x->*map).find(key);
  return it == (x->*map).end() ? std::string() : it->second;
}
}  // namespace

std::string itemLook(const std::string& key) { return lookUp(&XmlItems::items_look, key); }
std::string itemOver(const std::string& key) { return lookUp(&XmlItems::items_over, key); }
std::string itemDesc(const std::string& key) { return lookUp(&XmlItems::items_desc, key); }
std::string itemBad(const std::string& key) { return lookUp(&XmlItems::items_bad, key); }

// --- Phrase lists ------------------------------------------------------------------------------

namespace {

// The key a header line names, or "" for a line that is no header.
std::string headerKey(const std::string& line) {
  // Keys match anywhere in the line and the first hit wins, so a key contained in a longer one
  // must come after it in phraseKeys().
  if (line.find('#') == std::string::npos) return "";
  for (const std::string& k : phraseKeys())
    if (line.find(k) != std::string::npos) return k;
  return "";
}

}  // namespace

std::vector<PhraseHeader> findPhraseHeaders(const DataLines& f) {
  std::vector<PhraseHeader> out;
  const size_t n = f.size();
  for (size_t i = 0; i < n; ++i) {
    const std::string key = headerKey(f.at(i));
    if (key.empty()) continue;
    PhraseHeader h{key, i, 0};
    size_t j = i + 1;
    // Header at 4 and "--" at 8 give count 3, and the search resumes at 9. Without a "--" the
    // block runs to the end of the file.
    for (; j < n && f.at(j).find("--") == std::string::npos; ++j) ++h.count;
    out.push_back(h);
    i = j;  // on to the line after the "--" line
  }
  return out;
}

void loadMiscConvs() {
  // Held for the whole function because f refers into it.
  const std::shared_ptr<const DataLines> kept = keptDataLines(dataFilePath(miscFile(g.language)));
  const DataLines& f = *kept;
  // Leaves before any list is cleared, so a failed read keeps the phrases already loaded.
  if (!f.ok) return;
  std::vector<std::string> seen;
  for (const PhraseHeader& h : findPhraseHeaders(f)) {
    std::vector<std::string>* list = phraseList(h.key);
    if (!list) continue;
    // A fresh read starts each list anew; a header met again in the same
    // file writes over the list from its first entry.
    if (std::find(seen.begin(), seen.end(), h.key) == seen.end()) {
      list->clear();
      seen.push_back(h.key);
    }
    for (size_t k = 0; k < h.count; ++k) {
      std::string phrase = clean_string(f.at(h.line + 1 + k), 1);
      // Three phrases followed by a second block of two leave the two new ones and the old third.
      if (k < list->size())
        (*list)[k] = std::move(phrase);
      else
        list->push_back(std::move(phrase));
    }
  }
}

// --- The taxi file ------------------------------------------------------------------------------

std::vector<std::string> readTaxiPhrases(const DataLines& f) {
  std::vector<std::string> out;
  // Blank lines are kept too, so entry k always comes from file index k + 1.
  for (size_t i = 1; i < f.size() && !holdsClose(f.at(i)); ++i) out.push_back(clean_string(f.at(i), 1));
  return out;
}

void loadTaxiPhrases() { g.taxiPhrases = readTaxiPhrases(*keptDataLines(dataFilePath(taxiFile(g.language)))); }

BotPhrases readBotPhrases(const DataLines& f) {
  BotPhrases b;
  const size_t n = f.size();
  size_t i = 1;
  while (i < n && !holdsTag(f.at(i), "<bot>")) ++i;
  if (i >= n) return b;
  b.found = true;
  // Offsets count from the "<bot>" line: found at index 20, the two lines are 22 and 25 and the
  // jokes start at 28.
  b.emptyInventory = clean_string(f.at(i + 2), 1);
  b.nullInterview = clean_string(f.at(i + 5), 1);
  for (size_t j = i + 8; j < n && !holdsClose(f.at(j)); ++j) b.jokes.push_back(clean_string(f.at(j), 1));
  return b;
}

namespace {
BotPhrases& lastBotPhrases() {
  static BotPhrases b;
  return b;
}
}  // namespace

void loadBotPhrases() {
  BotPhrases b = readBotPhrases(*keptDataLines(dataFilePath(taxiFile(g.language))));
  // Without a robot block the jokes and lines of the last good read stay in force.
  if (!b.found) return;
  g.botJokes = b.jokes;
  g.jokesMax = static_cast<int>(b.jokes.size());
  convLinks().robotPhrases(b.emptyInventory, b.nullInterview);
  // The move empties b, so it has to follow the uses above.
  lastBotPhrases() = std::move(b);
}

const BotPhrases& botPhrases() { return lastBotPhrases(); }

std::string taxiRemark(int index) {
  const int count = std::min<int>(kTaxiRemarkRange, static_cast<int>(g.taxiPhrases.size()));
  // Bounded by count rather than the list: with 20 remarks index 16 gives "", with 5 remarks index
  // 5 does.
  if (index < 0 || index >= count) return "";
  return g.taxiPhrases[index];
}

std::string randomTaxiRemark() {
  const int count = std::min<int>(kTaxiRemarkRange, static_cast<int>(g.taxiPhrases.size()));
  // Keeps an empty list from asking for a random number up to -1.
  if (count == 0) return "";
  return taxiRemark(convLinks().randomInt(count - 1));
}

}  // namespace velsor
