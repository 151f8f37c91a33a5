// The line grammar every data-file reader shares, and where the data files
// live.
//
// A data file is read line by line. A tag is an angle-bracketed word such as
// "<lines>"; a line holds a tag when the tag's text occurs anywhere in it. A
// section starts on the line after its tag line and ends at the first line
// holding "</>". Indices, action codes and cue types are kept as text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace velsor {

// The closing line of every section.
inline constexpr const char* kCloseTag = "</>";

// The text without tab characters, and without spaces too unless keepSpaces
// is 1.
std::string clean_string(const std::string& text, int keepSpaces);

// Whether a line holds a tag (a substring test; the closing bracket is part
// of the tag, so "<love>" is not found in "<love1>").
bool holdsTag(const std::string& line, const std::string& tag);
inline bool holdsClose(const std::string& line) { return holdsTag(line, kCloseTag); }

// Marker lines of the question table and the animation cues: the marker
// counts only from the line's second character on (markers are indented).
bool isMarker(const std::string& line, const std::string& marker);

// The section tags a conversation record may hold.
bool isSectionTag(const std::string& cleanedLine);
// Whether a line (cleaned of tabs and spaces) is a conversation record's tag
// "<conv" + number + ">".
bool isConvTag(const std::string& cleanedLine);
// Whether a line opens a block: a bare "<word>" that is neither a section
// tag, a record tag nor the closing tag ("<garcia>", "<act2>", "<bot>").
bool isBlockTag(const std::string& line);

// A whole data file as lines (line ends LF or CRLF, a byte-order mark
// dropped). `ok` is false when the file could not be read.
//
// Read once, a file also knows where its tags stand: every angle-bracketed
// word of every line, with the lines that hold it, and the lines that open a
// block. Finding a record is then a look-up, not a scan of the file.
struct DataLines {
  bool ok = false;
  std::vector<std::string> lines;
  size_t size() const { return lines.size(); }
  const std::string& at(size_t i) const;  // "" beyond the end

  // The first line at or after `from` that holds the tag (as holdsTag
  // tests); size() when none does.
  size_t findTag(const std::string& tag, size_t from = 0) const;
  // The first line after `after` that opens a block (isBlockTag); size()
  // when none does.
  size_t nextBlock(size_t after) const;
  // Builds the look-ups; readDataLines does it. Lines filled in by hand and
  // not indexed are searched line by line.
  void index();

 private:
  bool indexed_ = false;
  std::unordered_map<std::string, std::vector<uint32_t>> tagLines_;
  std::vector<uint32_t> blockLines_;
};
DataLines readDataLines(const std::string& fsPath);
// The same for bytes already read.
DataLines parseDataLines(const std::string& bytes);

// The file as readDataLines gives it, read and parsed once a run and kept
// (each language has files of its own): later calls do not touch the disk.
// A file that could not be read is not kept, so it is tried again.
std::shared_ptr<const DataLines> keptDataLines(const std::string& fsPath);

// --- Where the files are ---------------------------------------------------------
// Every reader goes through the one asset root: the data prefix of the
// system is resolved there (desktop systems have none).
std::string dataPrefix();
// A data file's path as the game names it (prefix + relative name) resolved
// under the asset root; empty when refused.
std::string dataFilePath(const std::string& relative);

// The relative names of the data files, L being "EN_us" or "PT".
std::string actConvFile(const std::string& lang, int act);  // convs/L/cvsN_L.qvd.gm
std::string act2ExtraFile(const std::string& lang);          // convs/L/cvs22_L.qvd.gm
std::string questFile(const std::string& lang, int quest);   // qsts/L/qstN_L.qvd.gm
std::string miscFile(const std::string& lang);               // misc_L.qvd.gm
std::string taxiFile(const std::string& lang);               // taxi_L.qvd.gm
std::string itemConvFile(const std::string& lang, bool allActs);
std::string itemTextFile(const std::string& lang);           // convs/itms_L.qvd.gm

// The two languages every data file exists in.
inline const std::vector<std::string>& dataLanguages() {
  static const std::vector<std::string> langs{"EN_us", "PT"};
  return langs;
}

}  // namespace velsor
