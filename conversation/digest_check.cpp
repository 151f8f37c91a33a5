/*
 * Turns the manifest text into name and digest pairs and hashes the listed files in turn, stopping
 * at the first failure. The check without arguments reads the manifest itself and resolves every
 * name through dataFilePath; the notice is an object that only draws its fixed text.
 */
#include "conversation/digest_check.h"

#include <cctype>
#include <sstream>

#include "conversation/data_files.h"
#include "runtime/draw.h"
#include "runtime/files.h"

namespace velsor {

std::vector<DigestEntry> parseDigestManifest(const std::string& text) {
  std::vector<DigestEntry> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The digest fills characters 0 to 31 and the two spaces 32 and 33, so 35 is the shortest line
    // with a name; the size test keeps the later cuts in range.
    if (line.size() < 35 || line.compare(32, 2, "  ") != 0) continue;
    DigestEntry e{line.substr(34), line.substr(0, 32)};
    bool hex = true;
    for (char c : e.md5) hex = hex && (std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'));
    if (hex && !e.file.empty()) out.push_back(std::move(e));
  }
  return out;
}

int checkHashes(const std::vector<DigestEntry>& manifest,
                const std::function<std::string(const std::string&)>& resolve) {
  // With no entries the loop would check nothing and fall through to 1.
  if (manifest.empty()) return 0;
  for (const DigestEntry& e : manifest) {
    // An unreadable file gives "", which matches no digest.
    const std::string path = resolve(e.file);
    if (path.empty() || rt::md5File(path) != e.md5) return 0;
  }
  return 1;
}

int checkHashes() {
  std::string text;
  if (!rt::readWholeFile(dataFilePath(kDigestManifest), text)) return 0;
  return checkHashes(parseDigestManifest(text), dataFilePath);
}

const char* WrongVersion::text() {
  return "Tá lá quietinho e volta a por os ficheiros como os encontraste seu malandro!#"
         "##"
         "What do you think you're doing? You think it is wise to mess around on the files "
         "like that? Humm? Put it back.#";
}

void WrongVersion::onDraw() {
  rt::setFont(rt::font("fnt_credits"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Middle);
  rt::drawTextExtColour(x, y, text(), 27, 1024, rt::c_white, 1);
  rt::setHAlign(rt::HAlign::Left);
  rt::setVAlign(rt::VAlign::Top);
}

}  // namespace velsor
