// A temporary folder that removes itself.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// Owns the folder for its own lifetime, so it must outlive whatever still reads from path().
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  // Only joins the name to the folder; nothing is created.
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace testsupport
