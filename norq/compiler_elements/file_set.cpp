#include "norq/compiler_elements/file_set.hpp"

#include <sys/stat.h>

namespace NORQ::CompilerElements {

void FileSet::insert(const boost::filesystem::path& path) {
  if (const auto identity = identify(path)) {
    files_.insert(*identity);
  }
}

bool FileSet::contains(const boost::filesystem::path& path) const {
  const auto identity = identify(path);
  return identity && files_.contains(*identity);
}

// Boost.Filesystem compares files only in pairs, which is quadratic in the number of includes.
std::optional<FileSet::Identity> FileSet::identify(const boost::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return Identity(status.st_dev, status.st_ino);
}

}  // namespace NORQ::CompilerElements
