#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include <boost/filesystem/path.hpp>

namespace NORQ::CompilerElements {

// A set of regular files, in which a file is the same whatever path or link leads to it. A path
// that names no regular file is never a member.
class FileSet {
 public:
  void insert(const boost::filesystem::path& path);
  bool contains(const boost::filesystem::path& path) const;

 private:
  using Identity = std::pair<std::uintmax_t, std::uintmax_t>;  // Device and inode.

  static std::optional<Identity> identify(const boost::filesystem::path& path);

  std::set<Identity> files_;
};

}  // namespace NORQ::CompilerElements
