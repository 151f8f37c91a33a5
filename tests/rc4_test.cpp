// RC4 over character codes, the stored form of scrambled values, and the
// configuration file that holds the keys.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>

#include "runtime/engine.h"
#include "runtime/files.h"
#include "runtime/headless.h"
#include "runtime/text.h"
#include "shell/config.h"
#include "shell/rc4.h"
#include "support/temp_dir.h"

namespace {

using velsor::rc4;

// Writes two digits for each character code, not for each UTF-8 byte: code 0xBB takes two bytes in
// UTF-8 but prints as "BB". That makes the result comparable with RC4 output given in bytes.
std::string hexUpper(const std::string& utf8) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (char32_t c : rt::toU32(utf8)) {
    // A code above 255 fails the test but does not stop the loop, and only its low byte is
    // printed.
    EXPECT_LT(c, 256u);
    out += kDigits[(c >> 4) & 0xF];
    out += kDigits[c & 0xF];
  }
  return out;
}

// The list carries its own length, so a zero code in the middle does not end the text.
std::string fromCodes(std::initializer_list<char32_t> codes) { return rt::fromU32(std::u32string(codes)); }

TEST(Rc4, PublishedVectors) {
  EXPECT_EQ(hexUpper(rc4("Plaintext", "Key")), "BBF316E8D940AF0AD3");
  EXPECT_EQ(hexUpper(rc4("pedia", "Wiki")), "1021BF0420");
  EXPECT_EQ(hexUpper(rc4("Attack at dawn", "Secret")), "459448701A190F4FA514250A38D4");
}

TEST(Rc4, EveryCodeRoundTripsUnderShortAndLongKeys) {
  std::u32string all;
  for (char32_t c = 0; c < 256; ++c) all.push_back(c);
  // Codes above 255 at the edges of UTF-8 lengths and ranges, bringing the text to 261 codes: the
  // last code before the surrogates is among them, and one that needs four bytes.
  for (char32_t c : {U'\u0100', U'\u20AC', U'\uD7FF', U'\uFFFD', U'\U0001F600'}) all.push_back(c);
  const std::string text = rt::fromU32(all);
  // The last key is two characters in five bytes, so it also exercises key codes outside ASCII.
  for (const std::string key : {"k", "Key", "aagwxq", "a much longer key than the text needs",
                                 "\xC3\xA7\xE2\x82\xAC"}) {
    SCOPED_TRACE(key);
    std::string scrambled = rc4(text, key);
    // Length is kept in codes, not in bytes: a code below 128 can turn into one above it, which
    // takes a second byte in UTF-8.
    EXPECT_EQ(rt::utf8Length(scrambled), all.size());
    EXPECT_NE(scrambled, text);
    // The same call undoes itself, because XOR with the same key stream twice gives back the
    // input.
    EXPECT_EQ(rc4(scrambled, key), text);
  }
}

// Only the low eight bits of a code are scrambled. For 0x20AC the upper part 0x20 must come
// through unchanged, and for 0x1F600 the upper part 0x1F6.
TEST(Rc4, CodesAboveTwoFiftyFiveKeepTheirUpperBits) {
  std::u32string in = {0x20AC, 0x1F600, 0x141};
  std::u32string out = rt::toU32(rc4(rt::fromU32(in), "Key"));
  ASSERT_EQ(out.size(), in.size());
  for (size_t i = 0; i < in.size(); ++i) EXPECT_EQ(out[i] >> 8, in[i] >> 8);
  // Same stream as bytes: the low byte matches RC4 over the low bytes.
  std::u32string low = rt::toU32(rc4(fromCodes({0xAC, 0x00, 0x41}), "Key"));
  // The low bytes of 0x20AC, 0x1F600 and 0x141 are 0xAC, 0x00 and 0x41, the very input of the
  // second call, so each position must meet the same stream byte.
  for (size_t i = 0; i < in.size(); ++i) EXPECT_EQ(out[i] & 0xFF, low[i]);
}

TEST(Rc4, KeyCodesAreTakenModulo256InACycle) {
  const std::string text = "Hotel Velsor";
  // The key is repeated to fill the key setup, so "ab" and "abab" supply the same code at every
  // step.
  EXPECT_EQ(rc4(text, "ab"), rc4(text, "abab"));
  EXPECT_EQ(rc4(text, fromCodes({0x141})), rc4(text, "A"));  // 0x141 mod 256 = 'A'
  EXPECT_NE(rc4(text, "ab"), rc4(text, "ba"));
}

TEST(Rc4, EmptyTextAndFreshStateEachCall) {
  EXPECT_EQ(rc4("", "Key"), "");
  // The generator's state must start anew in each call. Were it carried over, the second result
  // would differ from the first.
  EXPECT_EQ(rc4("Plaintext", "Key"), rc4("Plaintext", "Key"));
  // Each output code depends on the key and its position, not on what follows, so scrambling a
  // prefix gives the prefix of the scrambled text.
  EXPECT_EQ(rc4("Plain", "Key"), rt::utf8Substr(rc4("Plaintext", "Key"), 0, 5));
}

// --- The stored form ----------------------------------------------------------------

TEST(StoredValue, SurvivesTheSettingsAndSaveFiles) {
  testsupport::TempDir dir;
  // Values that would upset a line-based or INI file if written raw: a zero byte, line breaks,
  // quotes, brackets and outer spaces. The first needs its explicit length of 3, or the string
  // would end at the zero.
  const std::string awkward[] = {std::string("a\0b", 3), "line\nend", "cr\rhere", "#hash#",
                                 "=\"; [x]", "  spaced  ", "", "\xE2\x82\xAC\xF0\x9F\x98\x80"};
  // Settings: one key per value.
  {
    rt::IniFile ini(dir.file("settings.ini"));
    int i = 0;
    for (const std::string& v : awkward) ini.writeString("Axs", "k" + std::to_string(i++), velsor::scrambleForStore(v, "g9"));
    // The file has to be closed before it is read back below through a separate object.
    ASSERT_TRUE(ini.close());
  }
  // Save file: one value a line.
  {
    rt::TextWriter w(dir.file("savefile1"));
    for (const std::string& v : awkward) {
      w.writeString(velsor::scrambleForStore(v, "HHYA"));
      w.writeLn();
    }
    ASSERT_TRUE(w.close());
  }
  rt::IniFile ini(dir.file("settings.ini"));
  rt::TextReader r;
  ASSERT_TRUE(r.open(dir.file("savefile1")));
  int i = 0;
  for (const std::string& v : awkward) {
    SCOPED_TRACE(i);
    // The fallback "null" is not hexadecimal, so a lost entry fails in the next loop and cannot
    // pass for a stored value. The index moves on here, after the trace has taken its old value.
    std::string stored = ini.readString("Axs", "k" + std::to_string(i++), "null");
    for (char c : stored) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c));
    std::string plain;
    ASSERT_TRUE(velsor::unscrambleFromStore(stored, "g9", plain));
    EXPECT_EQ(plain, v);
    // One line is read for each value, in the order written. Skipping a read would shift all the
    // later comparisons.
    ASSERT_TRUE(velsor::unscrambleFromStore(r.readLine(), "HHYA", plain));
    EXPECT_EQ(plain, v);
  }
}

TEST(StoredValue, EncodingRoundTripsEveryScrambledCode) {
  std::u32string all;
  for (char32_t c = 0; c < 256; ++c) all.push_back(c);
  all.push_back(0x1F600);
  // These codes go straight to the encoder without RC4, so every byte value is sure to be covered
  // whatever a key would have produced.
  std::string scrambled = rt::fromU32(all), back;
  ASSERT_TRUE(velsor::decodeStored(velsor::encodeStored(scrambled), back));
  EXPECT_EQ(back, scrambled);
  ASSERT_TRUE(velsor::decodeStored("C3A9", back));  // upper case is still hex
  EXPECT_EQ(back, "\xC3\xA9");
  // The edges of what is valid: the last code before the surrogates, the
  // first after them, and U+10FFFF.
  for (const char* edge : {"ed9fbf", "ee8080", "f48fbfbf"}) {
    SCOPED_TRACE(edge);
    EXPECT_TRUE(velsor::decodeStored(edge, back));
  }
}

TEST(StoredValue, DamagedValuesAreRejected) {
  // Two layers can refuse a value: the hex reading, as with the odd length of "abc" or the space
  // in "4 1", and then the UTF-8 check, as with "80", a continuation byte with no lead.
  const char* damaged[] = {"null", "abc", "zz", "0g", "4 1", "c3",  // truncated character
                           "80", "c0af", "e282",
                           "eda080", "edbfbf",      // surrogates U+D800 and U+DFFF
                           "f4908080", "f7bfbfbf",  // U+110000 and beyond
                           "e08080", "f0808080",    // overlong forms
                           "f8888080", "ff"};
  for (const char* s : damaged) {
    SCOPED_TRACE(s);
    // A marker text shows that a failed decode leaves the caller's string as it was.
    std::string out = "untouched";
    EXPECT_FALSE(velsor::decodeStored(s, out));
    EXPECT_EQ(out, "untouched");
    EXPECT_FALSE(velsor::unscrambleFromStore(s, "Key", out));
  }
  std::string out = "x";
  EXPECT_TRUE(velsor::unscrambleFromStore("", "Key", out));
  EXPECT_EQ(out, "");
  // A value scrambled under another key decodes, but not to the text.
  ASSERT_TRUE(velsor::unscrambleFromStore(velsor::scrambleForStore("aH", "g9"), "Ey", out));
  // RC4 carries no check of its key, so the wrong one still returns true and yields other text.
  // Callers have to judge the result themselves.
  EXPECT_NE(out, "aH");
}

// --- The configuration file ---------------------------------------------------------

struct ConfigFixture : ::testing::Test {
  // Outlives the engine, which keeps a pointer to it, because members are destroyed in reverse
  // order.
  rt::HeadlessBackend backend;
  std::unique_ptr<rt::Engine> engine;
  void boot(const std::string& assetRoot, const std::string& userDir) {
    rt::Engine::Config cfg;
    cfg.storage = {assetRoot, userDir};
    cfg.backend = &backend;
    cfg.firstRoom = "rm_menu";
    engine = std::make_unique<rt::Engine>(cfg);
    engine->registerRoom({"rm_menu", 1024, 384, "", nullptr, nullptr});
    ASSERT_TRUE(engine->start());
    // Configuration values are kept between calls, so they are dropped once this engine's storage
    // is in place. Otherwise the test could read what an earlier boot had loaded.
    velsor::reloadConfig();
  }
  void TearDown() override {
    // The engine goes first and the kept values after it, so nothing read from this test's folders
    // reaches the next one.
    engine.reset();
    velsor::reloadConfig();
  }
};

// Despite the name, digits pass too unless lowerOnly is set, and an empty string fails.
bool allLetters(const std::string& s, bool lowerOnly) {
  for (char c : s)
    if (!(lowerOnly ? (c >= 'a' && c <= 'z') : std::isalnum(static_cast<unsigned char>(c)))) return false;
  return !s.empty();
}

TEST_F(ConfigFixture, ShippedFileHoldsEveryKeyAndIdentifier) {
  testsupport::TempDir user;
  boot(VELSOR_ASSET_ROOT, user.path());
  using velsor::configValue;

  // Sets drop duplicates, so the sizes checked after the loop prove that the keys are distinct as
  // well as present.
  std::set<std::string> slotKeys, checks, services;
  for (int i = 0; i < 15; ++i) {
    std::string n = std::to_string(i);
    std::string key = configValue("keys", "ach" + n), check = configValue("keys", "achCheck" + n);
    EXPECT_EQ(rt::utf8Length(key), 2u) << n;
    EXPECT_EQ(rt::utf8Length(check), 2u) << n;
    EXPECT_TRUE(allLetters(key, false) && allLetters(check, false)) << n;
    slotKeys.insert(key);
    checks.insert(check);
    services.insert(configValue("service", "ach" + n));
  }
  EXPECT_EQ(slotKeys.size(), 15u);
  EXPECT_EQ(checks.size(), 15u);
  services.insert(configValue("service", "leaderboard"));
  // Removes the blank that a missing entry would have added, so one gap among the 15 identifiers
  // and the leaderboard leaves fewer than 16.
  services.erase("");
  EXPECT_EQ(services.size(), 16u);

  // Fourteen distinct keys for the save file's progress lines.
  std::set<std::string> saveKeys;
  // Seven keys of three characters here and seven of four below share one set. Keys of different
  // lengths cannot collide, so the final count of 14 tests for repeats within each group.
  for (const char* f : {"achGarcia", "achManuel", "achLove", "achSerafim", "achVilaLobos", "achBrian", "ach4Value"}) {
    std::string k = configValue("keys", f);
    EXPECT_EQ(k.size(), 3u) << f;
    EXPECT_TRUE(allLetters(k, false)) << f;
    saveKeys.insert(k);
  }
  for (const char* f : {"ach8Row0", "ach8Row1", "ach8Row2", "ach8Row3", "ach8Row4", "ach8Row5", "ach10Progress"}) {
    std::string k = configValue("keys", f);
    EXPECT_EQ(k.size(), 4u) << f;
    EXPECT_TRUE(allLetters(k, false)) << f;
    saveKeys.insert(k);
  }
  EXPECT_EQ(saveKeys.size(), 14u);

  std::string standup = configValue("keys", "standup");
  EXPECT_EQ(standup.size(), 6u);
  EXPECT_TRUE(allLetters(standup, true)) << standup;

  EXPECT_TRUE(rt::startsWith(configValue("links", "crowdfunding"), "https://"));
}

TEST_F(ConfigFixture, MissingFileOrKeyGivesTheCallersDefault) {
  testsupport::TempDir root;
  boot(root.path(), root.path());  // an asset root without config.ini
  EXPECT_EQ(velsor::configValue("keys", "ach0", "zz"), "zz");
  EXPECT_EQ(velsor::configValue("keys", "ach0"), "");

  root.write("config.ini", "[keys]\nach0=Q1\nempty=\n[links]\ncrowdfunding=\"https://x.example\"\n");
  EXPECT_EQ(velsor::configValue("keys", "ach0", "zz"), "zz");  // read once: still the missing file
  // Only this call makes a changed file visible. The write above had no effect on the values
  // already held.
  velsor::reloadConfig();
  EXPECT_EQ(velsor::configValue("keys", "ach0", "zz"), "Q1");
  EXPECT_EQ(velsor::configValue("keys", "ach1", "zz"), "zz");
  // An entry with nothing after the equals sign counts as missing and gives the default.
  EXPECT_EQ(velsor::configValue("keys", "empty", "zz"), "zz");
  EXPECT_EQ(velsor::configValue("nosuch", "ach0", "zz"), "zz");
  EXPECT_EQ(velsor::configValue("links", "crowdfunding"), "https://x.example");
}

TEST_F(ConfigFixture, GarbledFileReadsWhatItCan) {
  testsupport::TempDir root;
  const char raw[] = "\x00\xFF[keys\nach0=AA\n[keys]\n=novalue\nach1=BB\n\x01\x02";
  // The length is passed because the data starts with a zero byte; taking one off leaves out the
  // literal's terminator.
  root.write("config.ini", std::string(raw, sizeof raw - 1));
  boot(root.path(), root.path());
  EXPECT_EQ(velsor::configValue("keys", "ach1", "zz"), "BB");
  // This entry stands under a header with no closing bracket, so it belongs to no "keys" section.
  // The proper header after it is what makes ach1 readable.
  EXPECT_EQ(velsor::configValue("keys", "ach0", "zz"), "zz");
}

}  // namespace
