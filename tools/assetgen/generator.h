// The asset generator: fills the asset root with every picture and
// font the lists name that has no hand-made file (velsor_soundgen makes the sounds).
//
// For each sprite or background: a file under the source folder (a
// hand-made PNG) is left alone; art/NAME.svg, or an entry of a kit table
// under art/, is rendered frame by frame; anything else gets a stand-in
// picture. Fonts are copied from the font folder.
//
// Rendering is incremental: every output's inputs (its list line, its
// drawing with everything it includes, its pose parameters, the renderer's
// version) are hashed into a key kept in OUT/.assetgen/keys, and an output
// is made again only when its key changed or its file is missing or of the
// wrong size. The work is shared out among threads.
// OUT/.assetgen/standins lists the pictures still drawn as stand-ins.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

struct Options {
  std::string manifest, source, out, fonts;
  std::vector<std::string> lists;  // more entries: the strips, the style sheet
  int jobs = 0;                    // threads; 0: the machine's cores, at most 8
  bool force = false;              // make everything again
  bool quiet = false;              // no line per written file
  bool silent = false;             // not even the summary
};

// Makes every output that is not up to date; 0 when all went well, 1 when
// something could not be read, drawn or written (it says what on stderr).
int generate(const Options& opt);

}  // namespace assetgen
