// The data checker on any file in the place of a data file (the first byte
// picks which: an act's conversations, the phrases, the taxi file, the
// object conversations or the item texts, in both languages): it reports,
// it never fails.
#include <filesystem>

#include "conversation/data_check.h"
#include "conversation/data_files.h"
#include "support/fuzz_support.h"

using namespace velsor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text = fuzzsupport::bytes(data + 1, size - 1);
  const std::string root = fuzzsupport::scratchDir() + "/check";
  std::error_code ec;
  std::filesystem::remove_all(root, ec);  // each input on its own
  for (const std::string& lang : dataLanguages()) {
    const std::string kinds[] = {actConvFile(lang, 1), miscFile(lang), taxiFile(lang), itemConvFile(lang, false),
                                 itemTextFile(lang)};
    fuzzsupport::writeScratch("check/" + kinds[data[0] % 5], text);
  }
  DataCheckOptions opt;
  opt.acts = 1;
  opt.quests = 0;
  opt.requireAllItemTexts = false;
  (void)checkDataFiles(root, opt);
  return 0;
}
