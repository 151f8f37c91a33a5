// The data-file digest check: every text data file the readers open
// (conversations, item texts, phrases, taxi remarks, interviews, stand-up
// jokes, in both languages) compared with the MD5 digest of the file as the
// build shipped it. The build writes the expected digests into a manifest in
// the asset root ("data_digests.md5", one "digest  name" line per file, as
// md5sum writes them), made from every *.qvd.gm of the asset folders.
//
// MD5 spots a damaged or hand-edited file; it is no protection against
// someone who means to change the files, since the manifest ships beside
// them. Nothing in play runs the check or shows the notice. The digests are
// the runtime's (rt::md5File).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/engine.h"

namespace velsor {

inline constexpr const char* kDigestManifest = "data_digests.md5";

struct DigestEntry {
  std::string file;  // the name the readers use, under the data prefix
  std::string md5;   // 32 hexadecimal digits in small letters
};

// The manifest's lines; a line that is not "digest  name" is skipped.
std::vector<DigestEntry> parseDigestManifest(const std::string& text);

// 1 when every file of the manifest, found through `resolve` (a name to a
// path; "" refuses it), has its expected digest; 0 at the first file that
// differs or cannot be read, and for an empty manifest.
int checkHashes(const std::vector<DigestEntry>& manifest,
                const std::function<std::string(const std::string&)>& resolve);
// The game's check: the build's manifest, each file where the readers find
// it. Both languages are always read, whichever is in use.
int checkHashes();

// The notice for a player whose data files do not match.
class WrongVersion : public rt::Instance {
  RT_OBJECT(WrongVersion, rt::Instance, "wrongVersion")
 public:
  static const char* text();
  void onDraw() override;
};

}  // namespace velsor
