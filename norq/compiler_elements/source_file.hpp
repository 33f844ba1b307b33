#pragma once

#include <fstream>
#include <ios>
#include <string_view>

#include <boost/filesystem/path.hpp>

namespace NORQ::CompilerElements {

// Opens a source for reading. The stream is closed when that fails, and for a directory.
std::ifstream open_source(const boost::filesystem::path& path);

// These write to standard error, with the source named as the user named it.
void report_open_failure(std::string_view source);
void report_read_failure(std::string_view source, const std::ios_base::failure& failure);

}  // namespace NORQ::CompilerElements
