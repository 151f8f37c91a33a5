/*
 * Creates a uniquely named folder, reads and writes files beneath it, and deletes it with
 * everything inside on destruction.
 */
#include "support/temp_dir.h"
#include "runtime/engine.h"

#include <fstream>
#include <random>
#include <sstream>

namespace testsupport {

TempDir::TempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto p = base / ("velsor-test-" + std::to_string(rd()) + std::to_string(rd()));
    // False means the name is already taken, so the loop draws another one.
    if (std::filesystem::create_directory(p)) {
      path_ = p.string();
      break;
    }
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& content) const {
  auto p = std::filesystem::path(path_) / name;
  std::filesystem::create_directories(p.parent_path());
  {
    // The inner scope closes the file, flushing it before the engine forgets its kept copy.
    std::ofstream out(p, std::ios::binary);
    out << content;
  }
  // The running game keeps each data file it has read: a file written anew
  // is read anew.
  if (rt::Engine* e = rt::Engine::currentOrNull()) e->forgetKept();
}

std::string TempDir::read(const std::string& name) const {
  std::ifstream in(std::filesystem::path(path_) / name, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testsupport
