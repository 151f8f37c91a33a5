/*
 * Converts between UTF-8 bytes and strings of one char32_t per character, and adds small string
 * tools. The functions that count characters decode through toU32 and, where they give text back,
 * encode through fromU32; splitting, trimming and searching work on bytes. Decoding has no failure
 * result, as malformed bytes come out one by one as characters, so validUtf8 is the strict test
 * for text that must be well formed.
 */
#include "runtime/text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace rt {

// The lead byte gives the top bits and the number of continuation bytes, each of which adds six
// low bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
std::u32string toU32(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int extra;
    if (c < 0x80) {
      cp = c;
      extra = 0;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      // A stray byte: keep it as the code of that byte.
      out.push_back(c);
      ++i;
      continue;
    }
    // When the text ends early or a byte is not a continuation, only the lead byte is kept as a
    // character, and decoding starts afresh at the byte after it.
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size()) {
        ok = false;
        break;
      }
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(c);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// The size of the code picks one to four bytes: 0xE9 is below 0x800 and gives C3 A9. A stray byte
// that toU32 kept as a code comes back as two bytes, so malformed text does not survive the round
// trip unchanged.
std::string fromU32(const std::u32string& s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t cp : s) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | ((cp >> 18) & 0x07)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

size_t utf8Length(const std::string& s) { return toU32(s).size(); }

bool validUtf8(const std::string& s) {
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    // The smallest code that needs this many bytes; a lower result is an overlong form, such as E0
    // 80 80, which decodes to 0.
    char32_t cp, least;
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
      least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
      least = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
      least = 0x10000;
    } else {
      return false;  // a continuation byte, C0/C1, or F5 and above
    }
    if (n - i <= static_cast<size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::string utf8Substr(const std::string& s, size_t start, size_t count) {
  std::u32string u = toU32(s);
  // Without this test substr would throw for a start past the end; a count that is too large just
  // takes the rest.
  if (start >= u.size()) return "";
  return fromU32(u.substr(start, count));
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  // An empty pattern is found at every position, so the loop would not end.
  if (from.empty()) return s;
  size_t pos = 0;
  while ((pos = s.find(from, pos)) != std::string::npos) {
    s.replace(pos, from.size(), to);
    // Skips the inserted text, so a replacement that contains the pattern is not replaced again:
    // "a" to "aa" turns "aba" into "aabaa".
    pos += to.size();
  }
  return s;
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  // The last piece is added even when empty: "a," gives "a" and "", and an empty string gives one
  // empty piece.
  out.push_back(cur);
  return out;
}

std::string trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r' || s[a] == '\n')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r' || s[b - 1] == '\n')) --b;
  return s.substr(a, b - a);
}

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

bool parseReal(const std::string& s, double& out) {
  std::string t = trim(s);
  if (t.empty()) return false;
  // strtod sets errno on a range error but does not clear it, so an old value would be taken for a
  // failure.
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // Refuses text with no number, text after the number ("12x"), values out of range, and "inf" or
  // "nan"; out is left as it was.
  if (end == t.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace rt
