// Files. Data files are read from the one asset root; settings and saves live
// in the per-user data folder. Every write goes to a temporary file that is
// then renamed over the old one, so a crash mid-write loses nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// Where files live. Tests point both at temporary folders.
struct Storage {
  std::string assetRoot;  // data files, art and sounds
  std::string userDir;    // settings and save files
};
const Storage& storage();

// Maps a path the game gives for a data file to a file under the asset root.
// The game's desktop prefixes "" and "assets/" both mean the root. Paths that
// climb out of the root ("..", absolute paths) are refused: empty result.
std::string assetPath(const std::string& gamePath);
// Maps a bare file name (settings, save files) into the user folder; names
// with a folder part or ".." are refused: empty result.
std::string userPath(const std::string& name);

bool fileExists(const std::string& path);
bool readWholeFile(const std::string& path, std::string& out);
// Writes through a temporary file and a rename.
bool writeFileAtomic(const std::string& path, const std::string& content);
bool deleteFile(const std::string& path);
// MD5 of a file's bytes as 32 lower-case hex digits; empty when unreadable.
std::string md5File(const std::string& path);
std::string md5String(const std::string& bytes);

// Line-based text file reading, as the runtime's text-file calls work: the
// file is read whole on open; a line end is LF or CRLF.
class TextReader {
 public:
  bool open(const std::string& path);  // false when missing or unreadable
  bool isOpen() const { return open_; }
  bool eof() const;
  // The rest of the current line (without the line end); the position stays
  // on that line until nextLine().
  std::string readString();
  // A number at the current position of the line (0 when none).
  double readReal();
  // Moves to the start of the next line.
  void nextLine();
  // Convenience: the rest of the line, then move on.
  std::string readLine() {
    std::string s = readString();
    nextLine();
    return s;
  }
  void close() { open_ = false; lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  size_t line_ = 0, col_ = 0;
  bool open_ = false;
};

// Line-based writing; nothing reaches the disk until close(), which writes
// the whole file atomically.
class TextWriter {
 public:
  explicit TextWriter(std::string path) : path_(std::move(path)) {}
  void writeString(const std::string& s) { buf_ += s; }
  void writeReal(double v);
  void writeLn() { buf_ += '\n'; }
  bool close();

 private:
  std::string path_;
  std::string buf_;
};

// An INI store: sections of key=value lines. Reading a missing file gives an
// empty store; close() writes back only when something was written, and keeps
// every section and key it does not change.
class IniFile {
 public:
  explicit IniFile(std::string path);
  std::string readString(const std::string& section, const std::string& key,
                         const std::string& def) const;
  // A number; a missing key or text that is not a number gives `def`.
  double readReal(const std::string& section, const std::string& key, double def) const;
  void writeString(const std::string& section, const std::string& key, const std::string& value);
  void writeReal(const std::string& section, const std::string& key, double value);
  bool keyExists(const std::string& section, const std::string& key) const;
  bool sectionExists(const std::string& section) const;
  void deleteKey(const std::string& section, const std::string& key);
  bool close();  // writes when dirty; false when the write failed

 private:
  std::string path_;
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sections_;
  bool dirty_ = false;
};

// Formats a number the way the runtime writes reals into text ("1", "0.5").
std::string realToString(double v);

}  // namespace rt
