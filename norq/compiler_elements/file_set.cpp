/*
 * Keys files by device and inode, so that insertion and lookup through different paths meet at one
 * entry.
 */
#include "norq/compiler_elements/file_set.hpp"

#include <sys/stat.h>

namespace NORQ::CompilerElements {

void FileSet::insert(const boost::filesystem::path& path) { insert(path, path.string()); }

void FileSet::insert(const boost::filesystem::path& path, const std::string& name) {
  if (const auto identity = identify(path)) {
    // A file that is inserted again, by whatever path, keeps its first name.
    files_.try_emplace(*identity, name);
  }
}

const std::string* FileSet::find(const boost::filesystem::path& path) const {
  const auto identity = identify(path);
  const auto file = identity ? files_.find(*identity) : files_.end();
  return file == files_.end() ? nullptr : &file->second;
}

// Boost.Filesystem compares files only in pairs, which is quadratic in the number of includes.
std::optional<FileSet::Identity> FileSet::identify(const boost::filesystem::path& path) {
  struct stat status {};
  // stat follows symbolic links, so a link has the identity of its target, and a dangling one has
  // none.
  if (stat(path.c_str(), &status) != 0) {
    return std::nullopt;
  }
  return Identity(status.st_dev, status.st_ino);
}

}  // namespace NORQ::CompilerElements
