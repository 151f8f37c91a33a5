#include "runtime/files.h"

#include <nettle/md5.h>

#include <cmath>
#include <cstdio>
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
  if (p.find('\0') != std::string::npos) return false;
  if (p.find(':') != std::string::npos) return false;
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

bool readWholeFile(const std::string& path, std::string& out) {
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

bool writeFileAtomic(const std::string& path, const std::string& content) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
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
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

std::string md5File(const std::string& path) {
  std::string bytes;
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
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
      lines_.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) lines_.push_back(cur);
  line_ = 0;
  col_ = 0;
  open_ = true;
  return true;
}

bool TextReader::eof() const { return !open_ || line_ >= lines_.size(); }

std::string TextReader::readString() {
  if (eof()) return "";
  const std::string& l = lines_[line_];
  std::string s = col_ < l.size() ? l.substr(col_) : "";
  col_ = l.size();
  return s;
}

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
  if (std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::llround(v)));
    return buf;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

void TextWriter::writeReal(double v) { buf_ += realToString(v); }
bool TextWriter::close() { return writeFileAtomic(path_, buf_); }

// --- INI ------------------------------------------------------------------------

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  std::string bytes;
  if (!readWholeFile(path_, bytes)) return;
  std::vector<std::pair<std::string, std::string>>* cur = nullptr;
  for (std::string line : split(replaceAll(bytes, "\r\n", "\n"), '\n')) {
    line = trim(line);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      if (close == std::string::npos) {
        cur = nullptr;
        continue;
      }
      std::string name = trim(line.substr(1, close - 1));
      cur = nullptr;
      for (auto& s : sections_)
        if (s.first == name) cur = &s.second;
      if (!cur) {
        sections_.push_back({name, {}});
        cur = &sections_.back().second;
      }
      continue;
    }
    size_t eq = line.find('=');
    if (!cur || eq == std::string::npos) continue;
    std::string k = trim(line.substr(0, eq));
    std::string v = trim(line.substr(eq + 1));
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    bool replaced = false;
    for (auto& kv : *cur)
      if (kv.first == k) {
        kv.second = v;
        replaced = true;
      }
    if (!replaced) cur->push_back({k, v});
  }
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& def) const {
  for (auto& s : sections_)
    if (s.first == section)
      for (auto& kv : s.second)
        if (kv.first == key) return kv.second;
  return def;
}

double IniFile::readReal(const std::string& section, const std::string& key, double def) const {
  if (!keyExists(section, key)) return def;
  double v;
  if (!parseReal(readString(section, key, ""), v)) return def;
  return v;
}

bool IniFile::keyExists(const std::string& section, const std::string& key) const {
  for (auto& s : sections_)
    if (s.first == section)
      for (auto& kv : s.second)
        if (kv.first == key) return true;
  return false;
}

bool IniFile::sectionExists(const std::string& section) const {
  for (auto& s : sections_)
    if (s.first == section) return true;
  return false;
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
  // Values are single-line; a line end would break the file apart.
  std::string v = replaceAll(replaceAll(value, "\r", ""), "\n", "");
  dirty_ = true;
  for (auto& s : sections_)
    if (s.first == section) {
      for (auto& kv : s.second)
        if (kv.first == key) {
          kv.second = v;
          return;
        }
      s.second.push_back({key, v});
      return;
    }
  sections_.push_back({section, {{key, v}}});
}

void IniFile::writeReal(const std::string& section, const std::string& key, double value) {
  writeString(section, key, realToString(value));
}

void IniFile::deleteKey(const std::string& section, const std::string& key) {
  for (auto& s : sections_)
    if (s.first == section)
      for (size_t i = 0; i < s.second.size(); ++i)
        if (s.second[i].first == key) {
          s.second.erase(s.second.begin() + static_cast<long>(i));
          dirty_ = true;
          return;
        }
}

bool IniFile::close() {
  if (!dirty_) return true;
  std::string out;
  for (auto& s : sections_) {
    out += "[" + s.first + "]\n";
    for (auto& kv : s.second) out += kv.first + "=\"" + kv.second + "\"\n";
    out += "\n";
  }
  dirty_ = false;
  return writeFileAtomic(path_, out);
}

}  // namespace rt
