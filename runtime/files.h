// Files. Data files are read from the one asset root; settings and saves live
// in the per-user data folder. Every write goes to a temporary file that is
// then renamed over the old one, so a crash mid-write loses nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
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
// The biggest file the game reads; anything larger is no file of ours.
constexpr size_t kMaxFileBytes = 64u << 20;
// The bytes of a regular file (a folder, a device or a pipe is not one, nor
// is a file over kMaxFileBytes); false when there is no such file to read.
bool readWholeFile(const std::string& path, std::string& out);
// What a look at a path found: nothing there, a file that was read, or
// something that is there but could not be read.
enum class ReadResult { Missing, Read, Unreadable };
ReadResult readFile(const std::string& path, std::string& out);
// Writes through a temporary file of its own in the same folder (so two
// processes writing one file never share one) and a rename, each flushed to
// the disk (the file, then the folder that holds the new name) before it
// reports success. A failed write leaves the old file as it was.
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
// every section and key it does not change. A file that is there but cannot
// be read is never written over (close() then fails), so nothing it held is
// lost. A leading byte-order mark is skipped; lines end at LF, CRLF or a lone
// CR. A key met twice keeps its first place and its last value.
class IniFile {
 public:
  explicit IniFile(std::string path);
  // A store parsed from text, tied to no file (close() writes nothing).
  static IniFile fromText(const std::string& text);
  // The store as the file would hold it.
  std::string text() const;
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

  // Sections and keys in file order (tests and the fuzz targets walk them).
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
    std::unordered_map<std::string, size_t> index;  // key -> entry
  };
  const std::vector<Section>& sections() const { return sections_; }

 private:
  IniFile() = default;
  void parse(const std::string& bytes);
  Section* section(const std::string& name);
  const Section* section(const std::string& name) const;
  const std::string* find(const std::string& section, const std::string& key) const;

  std::string path_;
  std::vector<Section> sections_;
  std::unordered_map<std::string, size_t> sectionIndex_;
  bool dirty_ = false;
  bool writable_ = true;  // false when the file is there but unreadable
};

// Why a folder cannot serve as the asset root (it is missing, is no folder,
// or holds no readable manifest of that name); empty when it can.
std::string assetRootProblem(const std::string& root, const std::string& manifest = "manifest.txt");

// Formats a number the way the runtime writes reals into text ("1", "0.5").
std::string realToString(double v);

}  // namespace rt
