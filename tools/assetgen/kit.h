// Where a picture's drawing comes from: a drawing of its own (art/NAME.svg),
// or a kit, one drawing in named parts whose entries (a character's strips, a
// family of doors) are listed in a .kit table with the pose parameters of each.
//
// A kit table (art/**/NAME.kit), one statement a line, "#" comments:
//   drawing FILE.svg            the drawing (default: NAME.svg beside the table)
//   default key=value ...       parameters every entry starts from
//   use OTHER.kit               that table's defaults, here (its strips are
//                               open to like= from anywhere anyway)
//   strip ENTRY [like=OTHER] key=value ...
// A value is an expression of the frame variables (t u f n w h, and ox oy,
// the entry's origin) and of the
// parameters before it, evaluated for every frame; a value in single quotes
// or starting with "#" is a text (a colour, a part's name), put in the
// drawing wherever it says ${key}. like= starts from another entry's values.
// at_x, at_y (default: the entry's origin), scale (1) and flip (0 or 1) place
// the drawing's origin in the frame. Drawings and the files they include may
// hold <include href="FILE.svg"/>: the content of that file (without its
// <svg> element), read relative to the including file.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "expr.h"

namespace assetgen {

struct Source {
  enum Kind { None, Drawing, Kit } kind = None;
  std::string templ;     // the frame template: includes read, texts put in
  std::string baseFile;  // relative references in the drawing start here
  std::string origin;    // what the drawing is, for messages ("art/x.svg", "cast/v.kit: spr_v")
  // A kit entry's numeric parameters, in the order they are evaluated.
  std::vector<std::pair<std::string, std::string>> params;
  std::string error;  // why the drawing cannot be made, when it cannot

  // Everything the pictures depend on, for the render cache.
  std::string fingerprint() const;
  // The frame variables with the entry's parameters added; false (with the
  // parameter that failed) when one does not evaluate.
  bool poseVars(Vars& vars, std::string& why) const;
};

class ArtLibrary {
 public:
  // Reads every kit table under the art folder.
  explicit ArtLibrary(std::string artDir);
  // The drawing of an entry of the given frame size and origin.
  Source find(const std::string& name, int w, int h, double ox, double oy) const;
  // Problems found while reading the kit tables (an entry listed twice, a
  // line that does not read).
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  struct Entry {
    std::string kitFile, drawing, like;
    std::vector<std::pair<std::string, std::string>> values;  // in order
    int line = 0;
  };
  struct Kit {
    std::string file, drawing;
    std::vector<std::pair<std::string, std::string>> defaults;
  };
  void readKit(const std::string& path);
  static bool readDefaults(const std::string& path, int depth,
                           std::vector<std::pair<std::string, std::string>>& out, std::string& why);

  std::string dir_;
  std::vector<Kit> kits_;
  std::map<std::string, Entry> entries_;
  std::set<std::string> twice_;  // entries listed in more than one place
  std::vector<std::string> problems_;
};

// Reads a drawing file and every file it includes, with ${key} replaced by
// the texts given. False with the reason when a file is missing, an include
// runs too deep or a ${key} is not given.
bool expandDrawing(const std::string& path, const std::map<std::string, std::string>& texts, std::string& out,
                   std::string& why);

}  // namespace assetgen
