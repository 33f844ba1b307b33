#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <boost/filesystem/path.hpp>

namespace NORQ::CompilerElements {

// A set of files, in which a file is the same whatever path or link leads to it: a regular file, a
// pipe or a device alike. A path that names no file is never a member.
class FileSet {
 public:
  // The file is known by `name` in reports; by its path, if no name is given.
  void insert(const boost::filesystem::path& path);
  void insert(const boost::filesystem::path& path, const std::string& name);

  bool contains(const boost::filesystem::path& path) const { return find(path) != nullptr; }

  // The name of the member that `path` leads to, or null.
  const std::string* find(const boost::filesystem::path& path) const;

 private:
  using Identity = std::pair<std::uintmax_t, std::uintmax_t>;  // Device and inode.

  static std::optional<Identity> identify(const boost::filesystem::path& path);

  std::map<Identity, std::string> files_;
};

}  // namespace NORQ::CompilerElements
