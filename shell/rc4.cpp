#include "shell/rc4.h"

#include <array>
#include <cstdint>
#include <utility>

#include "runtime/text.h"

namespace velsor {

std::string rc4(const std::string& str, const std::string& key) {
  const std::u32string k = rt::toU32(key);
  if (k.empty()) return str;
  std::u32string text = rt::toU32(str);

  // Key schedule: the key's codes, each taken modulo 256, in a cycle.
  std::array<uint8_t, 256> state;
  for (int i = 0; i < 256; ++i) state[i] = static_cast<uint8_t>(i);
  uint8_t j = 0;
  for (int i = 0; i < 256; ++i) {
    j = static_cast<uint8_t>(j + state[i] + static_cast<uint8_t>(k[i % k.size()] & 0xFF));
    std::swap(state[i], state[j]);
  }

  // The stream touches the lowest eight bits of each code only.
  uint8_t a = 0, b = 0;
  for (char32_t& c : text) {
    a = static_cast<uint8_t>(a + 1);
    b = static_cast<uint8_t>(b + state[a]);
    std::swap(state[a], state[b]);
    c ^= state[static_cast<uint8_t>(state[a] + state[b])];
  }
  return rt::fromU32(text);
}

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Two lower-case hex digits per byte of the text's UTF-8 form: only [0-9a-f]
// reaches the file, so code 0, line ends and "#" all survive it.
std::string encodeStored(const std::string& scrambled) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(scrambled.size() * 2);
  for (unsigned char c : scrambled) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 0xF]);
  }
  return out;
}

bool decodeStored(const std::string& stored, std::string& scrambled) {
  if (stored.size() % 2 != 0) return false;
  std::string bytes;
  bytes.reserve(stored.size() / 2);
  for (size_t i = 0; i < stored.size(); i += 2) {
    int hi = hexDigit(stored[i]), lo = hexDigit(stored[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes.push_back(static_cast<char>(hi << 4 | lo));
  }
  // What we write is always well-formed UTF-8 (the stream keeps every code
  // inside its block of 256, so valid text stays valid); anything else was
  // damaged.
  if (!rt::validUtf8(bytes)) return false;
  scrambled = std::move(bytes);
  return true;
}

std::string scrambleForStore(const std::string& plain, const std::string& key) {
  return encodeStored(rc4(plain, key));
}

bool unscrambleFromStore(const std::string& stored, const std::string& key, std::string& plain) {
  std::string scrambled;
  if (!decodeStored(stored, scrambled)) return false;
  plain = rc4(scrambled, key);
  return true;
}

}  // namespace velsor
