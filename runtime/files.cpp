#include "runtime/files.h"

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

// --- MD5 (RFC 1321) -----------------------------------------------------------
namespace {
struct Md5 {
  uint32_t a0 = 0x67452301, b0 = 0xefcdab89, c0 = 0x98badcfe, d0 = 0x10325476;
  static uint32_t rotl(uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }
  void block(const unsigned char* p) {
    static const uint32_t K[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
        0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
        0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
        0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
        0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
        0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
        0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
        0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
        0xeb86d391};
    static const int S[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                              5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                              4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                              6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    uint32_t M[16];
    for (int i = 0; i < 16; ++i)
      M[i] = uint32_t(p[i * 4]) | (uint32_t(p[i * 4 + 1]) << 8) | (uint32_t(p[i * 4 + 2]) << 16) |
             (uint32_t(p[i * 4 + 3]) << 24);
    uint32_t A = a0, B = b0, C = c0, D = d0;
    for (int i = 0; i < 64; ++i) {
      uint32_t F;
      int gi;
      if (i < 16) {
        F = (B & C) | (~B & D);
        gi = i;
      } else if (i < 32) {
        F = (D & B) | (~D & C);
        gi = (5 * i + 1) % 16;
      } else if (i < 48) {
        F = B ^ C ^ D;
        gi = (3 * i + 5) % 16;
      } else {
        F = C ^ (B | ~D);
        gi = (7 * i) % 16;
      }
      F = F + A + K[i] + M[gi];
      A = D;
      D = C;
      C = B;
      B = B + rotl(F, S[i]);
    }
    a0 += A;
    b0 += B;
    c0 += C;
    d0 += D;
  }
};
}  // namespace

std::string md5String(const std::string& bytes) {
  Md5 m;
  std::string data = bytes;
  uint64_t bitlen = uint64_t(bytes.size()) * 8;
  data.push_back(static_cast<char>(0x80));
  while (data.size() % 64 != 56) data.push_back('\0');
  for (int i = 0; i < 8; ++i) data.push_back(static_cast<char>((bitlen >> (8 * i)) & 0xFF));
  for (size_t off = 0; off < data.size(); off += 64)
    m.block(reinterpret_cast<const unsigned char*>(data.data() + off));
  char out[33];
  uint32_t v[4] = {m.a0, m.b0, m.c0, m.d0};
  for (int i = 0; i < 4; ++i)
    for (int b = 0; b < 4; ++b) std::snprintf(out + i * 8 + b * 2, 3, "%02x", (v[i] >> (8 * b)) & 0xFF);
  return std::string(out, 32);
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
