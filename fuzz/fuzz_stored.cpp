// The decoder of stored values: it takes exactly the hex form of valid
// UTF-8, and what it takes encodes back to what was stored.
#include <cctype>

#include "runtime/text.h"
#include "shell/rc4.h"
#include "support/fuzz_support.h"

using fuzzsupport::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string stored = fuzzsupport::bytes(data, size);
  std::string scrambled = "untouched";
  if (!velsor::decodeStored(stored, scrambled)) {
    require(scrambled == "untouched", "a refused value changes nothing");
    return 0;
  }
  require(rt::validUtf8(scrambled), "a decoded value is valid UTF-8");
  std::string lower = stored;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  require(velsor::encodeStored(scrambled) == lower, "a decoded value encodes back to what was stored");
  std::string plain;
  require(velsor::unscrambleFromStore(stored, "HHYA", plain), "a decodable value unscrambles");
  require(rt::validUtf8(plain), "unscrambled text is valid UTF-8");
  require(velsor::scrambleForStore(plain, "HHYA") == lower, "scrambling again gives the stored value");
  return 0;
}
