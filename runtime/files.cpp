/*
 * Turns game-side names into disk paths and does the file work on them: whole-file reads and
 * replacing writes, MD5 digests, line-based text, and INI data. Reads go through readFile, which
 * tells a missing file from one that exists but can't be read; saved text and INI data go out
 * through writeFileAtomic. TextReader and IniFile parse a file entirely into memory, so later
 * queries never touch the disk. IniFile changes stay in memory until close() writes them. An empty
 * path stands for a refused name, and the file functions treat it as a failure.
 */
#include "runtime/files.h"

#include <nettle/md5.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/engine.h"
#include "runtime/text.h"

namespace fs = std::filesystem;

namespace rt {

const Storage& storage() { return Engine::get().storage(); }

namespace {

// A relative path with no "..", no root and no empty or odd parts.
bool safeRelative(const std::string& p) {
  if (p.empty()) return false;
  if (p[0] == '/' || p[0] == '\\') return false;
  // A zero byte would cut the name short once it reaches a system call as a C string, so the file
  // opened would not be the one checked here.
  if (p.find('\0') != std::string::npos) return false;
  if (p.find(':') != std::string::npos) return false;
  // Backslashes count as separators for this check, so "a\..\b" is refused like "a/../b". Only a
  // whole part equal to ".." is refused; "a..b" passes.
  for (const std::string& part : split(replaceAll(p, "\\", "/"), '/')) {
    if (part == "..") return false;
  }
  return true;
}

std::string joinPath(const std::string& dir, const std::string& rel) {
  if (dir.empty()) return rel;
  if (dir.back() == '/') return dir + rel;
  return dir + "/" + rel;
}

}  // namespace

// The prefixes are stripped before the check, so "assets/./img/a.png" becomes "img/a.png" under
// the asset root. With no engine running, the root is the folder "assets" relative to the working
// directory.
std::string assetPath(const std::string& gamePath) {
  std::string p = gamePath;
  // The desktop's data prefix is "" or "assets/": both name the asset root.
  while (startsWith(p, "assets/")) p = p.substr(7);
  while (startsWith(p, "./")) p = p.substr(2);
  if (!safeRelative(p)) return "";
  const Engine* e = Engine::currentOrNull();
  return joinPath(e ? e->storage().assetRoot : std::string("assets"), p);
}

std::string userPath(const std::string& name) {
  // User files lie flat in one folder: a name with either kind of slash gives "", even where
  // assetPath would accept it.
  if (!safeRelative(name) || name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
    return "";
  const Engine* e = Engine::currentOrNull();
  return joinPath(e ? e->storage().userDir : std::string("."), name);
}

bool fileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Leaves out untouched unless the result is Read, since the bytes are gathered in a local string
// first.
ReadResult readFile(const std::string& path, std::string& out) {
  if (path.empty()) return ReadResult::Missing;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return ReadResult::Missing;
  // Only a regular file is read: a folder would read as empty, and a pipe or
  // a device could block for ever.
  if (!fs::is_regular_file(st)) return ReadResult::Unreadable;
  const uintmax_t size = fs::file_size(path, ec);
  if (ec || size > kMaxFileBytes) return ReadResult::Unreadable;
  std::ifstream in(path, std::ios::binary);
  if (!in) return ReadResult::Unreadable;
  std::string bytes;
  bytes.resize(static_cast<size_t>(size));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The file may have shrunk since its size was taken; only the bytes that really arrived are
  // kept.
  bytes.resize(static_cast<size_t>(in.gcount()));
  // A file that grew meanwhile: the rest, still within the limit.
  char more[4096];
  // A short last block makes read() fail while gcount() is still above 0, so both are tested. With
  // 5000 extra bytes the loop appends 4096, then 904, and ends when the next read yields 0.
  while (in.read(more, sizeof more) || in.gcount() > 0) {
    if (bytes.size() + static_cast<size_t>(in.gcount()) > kMaxFileBytes) return ReadResult::Unreadable;
    bytes.append(more, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) return ReadResult::Unreadable;
  out = std::move(bytes);
  return ReadResult::Read;
}

bool readWholeFile(const std::string& path, std::string& out) {
  return readFile(path, out) == ReadResult::Read;
}

namespace {

// write() may take fewer bytes than it was given, so the loop goes on from where it stopped; a
// call interrupted by a signal is simply repeated.
bool writeAll(int fd, const std::string& content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// The folder's entry for the new name reaches the disk too. File systems
// that cannot flush a folder say so; that is no failure of the write.
bool syncFolder(const std::string& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int r;
  do {
    r = ::fsync(fd);
  } while (r != 0 && errno == EINTR);
  const bool ok = r == 0 || errno == EINVAL || errno == ENOTSUP;
  ::close(fd);
  return ok;
}

// Temporary files a killed writer left behind (older than a minute, so
// never one another process is writing right now).
void sweepStaleTemporaries(const fs::path& target) {
  std::error_code ec;
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string prefix = target.filename().string() + ".tmp-";
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // For a target "save.ini" only names starting with "save.ini.tmp-" are considered, so other
    // files' temporaries stay.
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // A separate error code, because ec steers the loop: a file that vanishes meanwhile must not
    // end the sweep.
    std::error_code e2;
    const auto when = fs::last_write_time(it->path(), e2);
    if (!e2 && now - when > std::chrono::minutes(1)) fs::remove(it->path(), e2);
  }
}

}  // namespace

bool writeFileAtomic(const std::string& path, const std::string& content) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::path target(path);
  const std::string dir = target.has_parent_path() ? target.parent_path().string() : std::string(".");
  // The error is not looked at here: if the folder can't be made, mkstemp fails just below and the
  // function returns false.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // A name no other writer uses: mkstemp makes it and opens it exclusively.
  std::string tmp = path + ".tmp-XXXXXX";
  // mkstemp writes the chosen name over the X's in tmp, so from here on tmp is the real file name.
  // It lies beside the target because rename() can't cross file systems.
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  bool ok = writeAll(fd, content);
  if (ok) {
    int r;
    do {
      // The content must be on disk before the rename; otherwise a power cut could leave the final
      // name pointing at a file whose data never arrived.
      r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    ok = r == 0;
  }
  // close() can still report a late write error, so its result counts too, and the old target is
  // then left in place.
  if (::close(fd) != 0) ok = false;
  if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (!syncFolder(dir)) return false;
  sweepStaleTemporaries(target);
  return true;
}

// Returns an empty string when the root is usable, otherwise a phrase naming the first obstacle
// found, from the folder inwards to the manifest's content.
std::string assetRootProblem(const std::string& root, const std::string& manifest) {
  std::error_code ec;
  if (root.empty()) return "no folder was named";
  const fs::file_status st = fs::status(root, ec);
  if (ec || !fs::exists(st)) return "the folder " + root + " does not exist";
  if (!fs::is_directory(st)) return root + " is no folder";
  std::string bytes;
  switch (readFile(joinPath(root, manifest), bytes)) {
    case ReadResult::Missing: return "the folder " + root + " holds no " + manifest;
    case ReadResult::Unreadable: return joinPath(root, manifest) + " cannot be read";
    case ReadResult::Read: break;
  }
  if (bytes.empty()) return joinPath(root, manifest) + " is empty";
  return "";
}

bool deleteFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::remove(path, ec);
}

// --- MD5 (RFC 1321, nettle's) ---------------------------------------------------

std::string md5String(const std::string& bytes) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
  uint8_t digest[MD5_DIGEST_SIZE];
  md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(2 * MD5_DIGEST_SIZE);
  for (uint8_t b : digest) {
    // High half first, so the byte 0x0f gives "0f" and the digest is always 32 lower-case digits.
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

std::string md5File(const std::string& path) {
  std::string bytes;
  // An empty result means the file could not be read; an empty file still has a digest of 32
  // digits.
  if (!readWholeFile(path, bytes)) return "";
  return md5String(bytes);
}

// --- Text files ---------------------------------------------------------------

bool TextReader::open(const std::string& path) {
  close();
  std::string bytes;
  if (!readWholeFile(path, bytes)) return false;
  lines_.clear();
  std::string cur;
  for (size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\n') {
      lines_.push_back(cur);
      cur.clear();
    } else if (c == '\r') {
      // The CR of a CRLF pair is skipped and the LF ends the line, so the pair counts once; a lone
      // CR ends a line itself.
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
      lines_.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  // A final line end adds no extra line: "a\n" gives one line, while "a\n\nb" gives three, the
  // middle one empty.
  if (!cur.empty()) lines_.push_back(cur);
  line_ = 0;
  col_ = 0;
  open_ = true;
  return true;
}

// The end depends on the line alone, not the column: after the last line has been read this stays
// false until nextLine() is called, so a reading loop must call it.
bool TextReader::eof() const { return !open_ || line_ >= lines_.size(); }

std::string TextReader::readString() {
  if (eof()) return "";
  const std::string& l = lines_[line_];
  std::string s = col_ < l.size() ? l.substr(col_) : "";
  col_ = l.size();
  return s;
}

// Reads one number and leaves the column just behind it: on "12 abc" it returns 12, and
// readString() then returns " abc". Text that is no finite number gives 0 and only the leading
// blanks are consumed.
double TextReader::readReal() {
  if (eof()) return 0;
  const std::string& l = lines_[line_];
  size_t i = col_;
  while (i < l.size() && (l[i] == ' ' || l[i] == '\t')) ++i;
  const char* start = l.c_str() + i;
  char* end = nullptr;
  double v = std::strtod(start, &end);
  if (end == start || !std::isfinite(v)) {
    col_ = i;
    return 0;
  }
  col_ = i + static_cast<size_t>(end - start);
  return v;
}

void TextReader::nextLine() {
  if (!open_) return;
  if (line_ < lines_.size()) ++line_;
  col_ = 0;
}

std::string realToString(double v) {
  if (!std::isfinite(v)) return "0";
  // Values within 1e-9 of a whole number print without a fraction, so 2.9999999999 gives "3". The
  // 1e15 bound keeps llround well inside the range of long long.
  if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::llround(v)));
    return buf;
  }
  char buf[64];
  // Six significant digits are kept: 0.1234567 becomes "0.123457".
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

void TextWriter::writeReal(double v) { buf_ += realToString(v); }
// The whole buffer goes out in one replacing write, so the result tells whether all of it was
// stored.
bool TextWriter::close() { return writeFileAtomic(path_, buf_); }

// --- INI ------------------------------------------------------------------------

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  std::string bytes;
  switch (readFile(path_, bytes)) {
    case ReadResult::Read: parse(bytes); break;
    case ReadResult::Missing: break;
    // close() refuses to write after this, so a file that exists but could not be read is not
    // replaced by the few keys set since.
    case ReadResult::Unreadable: writable_ = false; break;
  }
}

IniFile IniFile::fromText(const std::string& text) {
  IniFile ini;
  // There is no file behind this object; it may be changed in memory, but close() then returns
  // false.
  ini.writable_ = false;
  ini.parse(text);
  return ini;
}

IniFile::Section* IniFile::section(const std::string& name) {
  auto it = sectionIndex_.find(name);
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Section* IniFile::section(const std::string& name) const {
  auto it = sectionIndex_.find(name);
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const std::string* IniFile::find(const std::string& sec, const std::string& key) const {
  const Section* s = section(sec);
  if (!s) return nullptr;
  auto it = s->index.find(key);
  return it == s->index.end() ? nullptr : &s->entries[it->second].second;
}

void IniFile::parse(const std::string& bytes) {
  // Skips a UTF-8 byte order mark, which would otherwise stick to the first line and hide a
  // section header there.
  size_t pos = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  Section* cur = nullptr;
  const size_t n = bytes.size();
  while (pos <= n) {
    // One line: up to LF, CRLF or a lone CR.
    size_t end = pos;
    while (end < n && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    std::string line = trim(bytes.substr(pos, end - pos));
    pos = end + 1;
    if (end < n && bytes[end] == '\r' && pos < n && bytes[pos] == '\n') ++pos;
    // Moves past n to end the loop after a last line that has no line end.
    if (end >= n) pos = n + 1;
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      const size_t close = line.find(']');
      if (close == std::string::npos) {
        // Keys after a broken header belong to no section and are dropped until the next good one,
        // rather than landing in the section before.
        cur = nullptr;
        continue;
      }
      const std::string name = trim(line.substr(1, close - 1));
      // A section name that comes again continues the first one, so its keys are merged there.
      cur = section(name);
      if (!cur) {
        sectionIndex_.emplace(name, sections_.size());
        sections_.push_back({name, {}, {}});
        cur = &sections_.back();
      }
      continue;
    }
    const size_t eq = line.find('=');
    if (!cur || eq == std::string::npos) continue;
    std::string k = trim(line.substr(0, eq));
    std::string v = trim(line.substr(eq + 1));
    // Only one outer pair of quotes is removed, after trimming, so blanks inside the quotes
    // survive. text() adds one such pair, so a value that itself has quotes comes back whole.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    auto it = cur->index.find(k);
    if (it != cur->index.end()) {
      // A repeated key takes the later value but keeps its first place in the order.
      cur->entries[it->second].second = std::move(v);
    } else {
      cur->index.emplace(k, cur->entries.size());
      cur->entries.emplace_back(std::move(k), std::move(v));
    }
  }
}

std::string IniFile::readString(const std::string& sec, const std::string& key,
                                const std::string& def) const {
  const std::string* v = find(sec, key);
  return v ? *v : def;
}

double IniFile::readReal(const std::string& sec, const std::string& key, double def) const {
  const std::string* s = find(sec, key);
  double v;
  if (!s || !parseReal(*s, v)) return def;
  return v;
}

bool IniFile::keyExists(const std::string& sec, const std::string& key) const { return find(sec, key) != nullptr; }

bool IniFile::sectionExists(const std::string& sec) const { return section(sec) != nullptr; }

namespace {
// Names and values are single-line; a line end would break the file apart.
std::string oneLine(const std::string& s) { return replaceAll(replaceAll(s, "\r", ""), "\n", ""); }
}  // namespace

void IniFile::writeString(const std::string& sec, const std::string& key, const std::string& value) {
  // Section and key are trimmed as parse() trims them, so they are found again after a reload; the
  // value keeps its outer blanks.
  const std::string name = trim(oneLine(sec)), k = trim(oneLine(key)), v = oneLine(value);
  dirty_ = true;
  Section* s = section(name);
  if (!s) {
    sectionIndex_.emplace(name, sections_.size());
    sections_.push_back({name, {}, {}});
    s = &sections_.back();
  }
  auto it = s->index.find(k);
  if (it != s->index.end()) {
    s->entries[it->second].second = v;
    return;
  }
  s->index.emplace(k, s->entries.size());
  s->entries.emplace_back(k, v);
}

void IniFile::writeReal(const std::string& section, const std::string& key, double value) {
  writeString(section, key, realToString(value));
}

void IniFile::deleteKey(const std::string& sec, const std::string& key) {
  Section* s = section(sec);
  if (!s) return;
  auto it = s->index.find(key);
  if (it == s->index.end()) return;
  const size_t at = it->second;
  s->entries.erase(s->entries.begin() + static_cast<long>(at));
  s->index.erase(it);
  // The index holds positions, so those behind the gap move down: with a, b, c at 0, 1, 2,
  // deleting b puts c at 1.
  for (auto& kv : s->index)
    if (kv.second > at) --kv.second;
  dirty_ = true;
}

// Writes sections and keys in stored order. Comment lines are not kept by parse(), so they do not
// appear here.
std::string IniFile::text() const {
  std::string out;
  for (const Section& s : sections_) {
    out += "[" + s.name + "]\n";
    for (const auto& kv : s.entries) out += kv.first + "=\"" + kv.second + "\"\n";
    out += "\n";
  }
  return out;
}

bool IniFile::close() {
  // With no change made there is nothing to write, and this counts as success even for an object
  // that can't be written.
  if (!dirty_) return true;
  if (!writable_ || path_.empty()) return false;
  dirty_ = false;
  return writeFileAtomic(path_, text());
}

}  // namespace rt
