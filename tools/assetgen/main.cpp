// velsor_assetgen: fills the asset root with every picture and font the
// manifest lists that has no hand-made file (see generator.h).
//
//   velsor_assetgen --manifest assets/manifest.txt --source assets
//                   --out build/assets --fonts /usr/share/fonts/truetype/dejavu
//                   [--strips assets/strips.txt] [--list FILE]... [--jobs N]
//                   [--force] [--quiet]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "generator.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: velsor_assetgen --manifest FILE --source DIR --out DIR --fonts DIR "
               "[--strips FILE] [--list FILE]... [--jobs N] [--force] [--quiet]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  assetgen::Options opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    bool ok = true;
    if (a == "--manifest") ok = value(opt.manifest);
    else if (a == "--source") ok = value(opt.source);
    else if (a == "--out") ok = value(opt.out);
    else if (a == "--fonts") ok = value(opt.fonts);
    else if (a == "--strips" || a == "--list") {
      std::string f;
      ok = value(f);
      opt.lists.push_back(f);
    } else if (a == "--jobs") {
      std::string n;
      ok = value(n) && (opt.jobs = std::atoi(n.c_str())) > 0;
    } else if (a == "--force") opt.force = true;
    else if (a == "--quiet") opt.quiet = true;
    else ok = false;
    if (!ok) return usage();
  }
  if (opt.manifest.empty() || opt.source.empty() || opt.out.empty() || opt.fonts.empty()) return usage();
  return assetgen::generate(opt);
}
