// The taxi driver's remarks: line 1 of the taxi phrase file is skipped, then
// one remark a line up to the line holding "</>". The rest of the file holds
// the robot's phrases, which the conversation code reads.
#include <algorithm>

#include "runtime/files.h"
#include "shell/globals.h"
#include "shell/seams.h"

namespace velsor {

namespace {
std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}
}  // namespace

void loadTaxiPhrases() {
  g.taxiPhrases.clear();
  rt::TextReader in;
  const std::string path = rt::assetPath("taxi_" + g.language + ".qvd.gm");
  if (path.empty() || !in.open(path)) return;  // no file: no remarks
  if (!in.eof()) in.nextLine();
  while (!in.eof()) {
    std::string line = in.readLine();
    if (trimmed(line) == "</>") break;
    line.erase(std::remove(line.begin(), line.end(), '\t'), line.end());
    g.taxiPhrases.push_back(line);
  }
  in.close();
}

}  // namespace velsor
