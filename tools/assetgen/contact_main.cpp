// velsor_contact_sheet: lays the built art out on a few pages.
//   velsor_contact_sheet --manifest assets/manifest.txt [--list FILE]...
//                        --root build/assets --out build/contact --fonts DIR
#include <cstdio>
#include <string>
#include <vector>

#include "contact.h"

int main(int argc, char** argv) {
  std::string manifest, root, out, fonts;
  std::vector<std::string> lists;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--manifest") manifest = v;
    else if (a == "--list") lists.push_back(v);
    else if (a == "--root") root = v;
    else if (a == "--out") out = v;
    else if (a == "--fonts") fonts = v;
    else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (manifest.empty() || root.empty() || out.empty() || fonts.empty()) {
    std::fprintf(stderr, "usage: velsor_contact_sheet --manifest FILE [--list FILE]... --root DIR --out DIR --fonts DIR\n");
    return 2;
  }
  int pages = assetgen::contactSheets(manifest, lists, root, out, fonts);
  std::printf("velsor_contact_sheet: %d pages in %s\n", pages, out.c_str());
  return pages > 0 ? 0 : 1;
}
