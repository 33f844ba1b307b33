/*
 * Opens sources for reading and words the messages for a source that cannot be opened or read.
 */
#include "norq/compiler_elements/source_file.hpp"

#include <iostream>

#include <boost/filesystem/operations.hpp>

namespace NORQ::CompilerElements {

std::ifstream open_source(const boost::filesystem::path& path) {
  boost::system::error_code ignored;
  // On POSIX systems a directory may open and fail only when read. If this test itself fails, the
  // ifstream decides.
  if (boost::filesystem::is_directory(path, ignored)) {
    return {};
  }
  return std::ifstream(path.string());
}

void report_open_failure(std::string_view source) {
  std::cerr << source << ": error: unable to open in read mode\n";
}

void report_read_failure(std::string_view source, const std::ios_base::failure& failure) {
  std::cerr << source << ": error: unable to read: " << failure.code().message() << '\n';
}

}  // namespace NORQ::CompilerElements
