// RC4 over text: the same call scrambles and unscrambles any valid text
// under any key, and keeps it valid.
#include "runtime/text.h"
#include "shell/rc4.h"
#include "support/fuzz_support.h"

using fuzzsupport::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string in = fuzzsupport::bytes(data, size);
  // The first line is the key, the rest the text.
  const size_t nl = in.find('\n');
  const std::string key = nl == std::string::npos ? in : in.substr(0, nl);
  const std::string text = nl == std::string::npos ? std::string() : in.substr(nl + 1);
  const std::string once = velsor::rc4(text, key);
  (void)velsor::rc4(in, text);  // any bytes at all, as key or text
  if (!rt::validUtf8(text) || !rt::validUtf8(key)) return 0;
  require(rt::validUtf8(once), "scrambled text stays valid");
  require(rt::utf8Length(once) == rt::utf8Length(text), "one code for each code");
  require(velsor::rc4(once, key) == text, "the same call unscrambles");
  return 0;
}
