/*
 * Splits a data file's text into lines and finds tags and block starts in them. A path goes
 * through keptDataLines or readDataLines to parseDataLines, which fills the lines and then indexes
 * them, so that findTag and nextBlock can use binary searches instead of scans. Both return size()
 * when there is no match, an index that at() accepts. The remaining functions build relative file
 * names per language and the platform's asset path.
 */
#include "conversation/data_files.h"

#include <algorithm>
#include <cctype>

#include "runtime/engine.h"
#include "runtime/files.h"
#include "runtime/system.h"

namespace velsor {

// Only a keepSpaces of exactly 1 keeps spaces; tabs and carriage returns are dropped either way.
std::string clean_string(const std::string& text, int keepSpaces) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\t' || c == '\r') continue;
    if (c == ' ' && keepSpaces != 1) continue;
    out += c;
  }
  return out;
}

bool holdsTag(const std::string& line, const std::string& tag) {
  // find matches an empty tag at position 0 of any line, so it is refused first.
  return !tag.empty() && line.find(tag) != std::string::npos;
}

bool isMarker(const std::string& line, const std::string& marker) {
  const size_t p = line.find(marker);
  // Only the first occurrence counts: with marker "#", "a#" passes but "#a#" does not, as its
  // first match is at 0.
  return p != std::string::npos && p >= 1;
}

bool isSectionTag(const std::string& s) {
  static const char* tags[] = {"<lines>", "<questions>", "<atq>",   "<qta>",
                               "<crowd>", "<animations>", "<reaction>", "<other>"};
  for (const char* t : tags)
    if (s == t) return true;
  return false;
}

bool isConvTag(const std::string& s) {
  // Five opening characters and the closing bracket leave room for 1 to 6 digits in a length of 7
  // to 12.
  if (s.size() < 7 || s.size() > 12 || s.compare(0, 5, "<conv") != 0 || s.back() != '>') return false;
  for (size_t i = 5; i + 1 < s.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

bool isBlockTag(const std::string& line) {
  // Spaces and tabs go before the test, so an indented or padded block tag still counts.
  const std::string s = clean_string(line, 0);
  if (s.size() < 3 || s.front() != '<' || s.back() != '>') return false;
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (!std::isalnum(c) && c != '_') return false;
  }
  return !isSectionTag(s) && !isConvTag(s);
}

const std::string& DataLines::at(size_t i) const {
  // Static, so the reference returned for an index past the end stays valid.
  static const std::string none;
  return i < lines.size() ? lines[i] : none;
}

namespace {

// Whether a tag is one angle-bracketed word ("<love>", "<conv12>", "</>"),
// so that a line holds it exactly when it is one of the line's words.
bool isOneWord(const std::string& tag) {
  if (tag.size() < 2 || tag.front() != '<' || tag.back() != '>') return false;
  for (size_t i = 1; i + 1 < tag.size(); ++i)
    if (tag[i] == '<' || tag[i] == '>') return false;
  return true;
}

}  // namespace

void DataLines::index() {
  tagLines_.clear();
  blockLines_.clear();
  for (size_t li = 0; li < lines.size(); ++li) {
    const std::string& line = lines[li];
    const auto n = static_cast<uint32_t>(li);
    // Every "<" that the next ">" closes with no "<" between starts a word.
    for (size_t p = line.find('<'); p != std::string::npos; p = line.find('<', p + 1)) {
      const size_t q = line.find_first_of("<>", p + 1);
      if (q == std::string::npos) break;
      // Another opening bracket came first, so this start is dropped and the loop tries that one
      // next.
      if (line[q] != '>') continue;
      std::vector<uint32_t>& at = tagLines_[line.substr(p, q - p + 1)];
      // Line numbers arrive in rising order, so comparing with the last entry lists a line once
      // and keeps the list sorted for findTag's lower_bound.
      if (at.empty() || at.back() != n) at.push_back(n);
    }
    if (isBlockTag(line)) blockLines_.push_back(n);
  }
  indexed_ = true;
}

size_t DataLines::findTag(const std::string& tag, size_t from) const {
  if (tag.empty()) return size();
  // The index holds whole bracketed words only, so a partial tag needs the substring scan, as do
  // lines not yet indexed.
  if (!indexed_ || !isOneWord(tag)) {
    for (size_t i = from; i < size(); ++i)
      if (holdsTag(lines[i], tag)) return i;
    return size();
  }
  auto it = tagLines_.find(tag);
  if (it == tagLines_.end()) return size();
  auto at = std::lower_bound(it->second.begin(), it->second.end(), from);
  return at == it->second.end() ? size() : *at;
}

size_t DataLines::nextBlock(size_t after) const {
  if (!indexed_) {
    for (size_t i = after + 1; i < size(); ++i)
      if (isBlockTag(lines[i])) return i;
    return size();
  }
  // Strictly after, so passing a block's own line gives the following block.
  auto at = std::upper_bound(blockLines_.begin(), blockLines_.end(), after);
  return at == blockLines_.end() ? size() : *at;
}

DataLines readDataLines(const std::string& fsPath) {
  std::string bytes;
  if (fsPath.empty() || !rt::readWholeFile(fsPath, bytes)) return DataLines{};
  return parseDataLines(bytes);
}

DataLines parseDataLines(const std::string& bytes) {
  DataLines out;
  // Set before any line is read, so empty input counts as a successful parse with no lines.
  out.ok = true;
  size_t start = 0;
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.lines.push_back(std::move(line));
    // A final newline adds no empty line: "a\n" gives one line, "a\n\nb" gives three.
    start = end + 1;
  }
  out.index();
  return out;
}

std::shared_ptr<const DataLines> keptDataLines(const std::string& fsPath) {
  rt::Engine* e = rt::Engine::currentOrNull();
  const std::string key = "lines:" + fsPath;
  // The cast is unchecked, so whatever is kept under a "lines:" key must be a DataLines.
  if (e)
    if (std::shared_ptr<const void> k = e->kept(key)) return std::static_pointer_cast<const DataLines>(k);
  auto read = std::make_shared<const DataLines>(readDataLines(fsPath));
  // A failed read is not kept, so the next call tries the file again; without an engine every call
  // reads anew.
  if (e && read->ok) e->keep(key, read);
  return read;
}

std::string dataPrefix() {
  switch (rt::osType()) {
    case rt::OsType::Android:
      return "assets/assets/";
    case rt::OsType::iOS:
    case rt::OsType::WindowsPhone:
      return "assets/";
    default:
      return "";
  }
}

std::string dataFilePath(const std::string& relative) { return rt::assetPath(dataPrefix() + relative); }

// Language "en" and act 2 give "convs/en/cvs2_en.qvd.gm"; dataFilePath adds the platform prefix.
std::string actConvFile(const std::string& lang, int act) {
  return "convs/" + lang + "/cvs" + std::to_string(act) + "_" + lang + ".qvd.gm";
}
std::string act2ExtraFile(const std::string& lang) { return "convs/" + lang + "/cvs22_" + lang + ".qvd.gm"; }
std::string questFile(const std::string& lang, int quest) {
  return "qsts/" + lang + "/qst" + std::to_string(quest) + "_" + lang + ".qvd.gm";
}
std::string miscFile(const std::string& lang) { return "misc_" + lang + ".qvd.gm"; }
std::string taxiFile(const std::string& lang) { return "taxi_" + lang + ".qvd.gm"; }
std::string itemConvFile(const std::string& lang, bool allActs) {
  return "convs/itmsCvs_" + lang + (allActs ? "_all" : "") + ".qvd.gm";
}
std::string itemTextFile(const std::string& lang) { return "convs/itms_" + lang + ".qvd.gm"; }

}  // namespace velsor
