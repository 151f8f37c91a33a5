// Contact sheets: every sprite's frames and every background of the lists,
// laid out by the lists' sections on a few pages, to look at the whole art at
// once.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Writes OUT/page-01.png, page-02.png ... from the pictures in the asset root;
// returns the number of pages written. A missing picture shows as "missing".
int contactSheets(const std::string& manifest, const std::vector<std::string>& lists, const std::string& root,
                  const std::string& outDir, const std::string& fontDir);

}  // namespace assetgen
