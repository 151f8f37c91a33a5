// The short texts that are not conversations: the item texts (look, hover
// label, description, refusal of every object and character), the minor
// characters' phrase lists, the taxi driver's remarks and the robot's own
// lines and jokes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "conversation/data_files.h"
#include "runtime/engine.h"

namespace velsor {

// --- Item texts -------------------------------------------------------------------------------
struct ItemTexts {
  std::map<std::string, std::string> items_look, items_over, items_desc, items_bad;
  std::vector<std::string> keys;  // in file order, each once
};
// A record opens at any line holding "<" and no "/"; the five lines after
// it are the key, the look, the hover label, the description and the
// refusal. A key met again keeps its first texts.
ItemTexts readItemTexts(const DataLines& f);

// The item-text reader `xml_Items`, made once at start-up.
class XmlItems : public rt::Instance {
  RT_OBJECT(XmlItems, rt::Instance, "xml_Items")
 public:
  std::map<std::string, std::string> items_look, items_over, items_desc, items_bad;
  void onCreate() override;
  void onDraw() override {}
  void load(const std::string& language);
};
// Makes `xml_Items` (persistent) unless it exists.
void createItemTextReader();
XmlItems* xmlItems();
// The texts under a key ("" for a key the file does not hold).
std::string itemLook(const std::string& key);
std::string itemOver(const std::string& key);
std::string itemDesc(const std::string& key);
std::string itemBad(const std::string& key);

// --- Phrase lists ------------------------------------------------------------------------------
// A header is a line holding "#" and a character key (tested in the order of
// phraseKeys()); its phrases follow, up to a line holding "--".
struct PhraseHeader {
  std::string key;
  size_t line = 0;
  size_t count = 0;
};
std::vector<PhraseHeader> findPhraseHeaders(const DataLines& f);
// Reads the lists into `g`'s phrase lists.
void loadMiscConvs();

// --- The taxi file ------------------------------------------------------------------------------
// Line 1 is skipped; then one remark a line up to "</>".
std::vector<std::string> readTaxiPhrases(const DataLines& f);
void loadTaxiPhrases();

struct BotPhrases {
  bool found = false;
  std::string emptyInventory;
  std::string nullInterview;
  std::vector<std::string> jokes;
};
// The robot's block: from the line holding "<bot>" (searched from the
// second line), line 2 the empty-inventory line, line 5 the not-ready line,
// lines 8 on the jokes up to "</>".
BotPhrases readBotPhrases(const DataLines& f);
// Reads them into the robot and `botJokes` / `jokesMax`.
void loadBotPhrases();
// The robot's lines as last read.
const BotPhrases& botPhrases();

// The driver's remarks are drawn from the first 16; a shorter list draws from
// what it has. "" when there is none.
constexpr int kTaxiRemarkRange = 16;
std::string taxiRemark(int index);
std::string randomTaxiRemark();

}  // namespace velsor
