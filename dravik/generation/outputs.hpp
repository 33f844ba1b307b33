#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "norq/compiler_elements/file_set.hpp"

namespace DRAVIK {

// Opens and finishes everything that a run writes. A failure is reported on standard error and
// remembered, and the run goes on with its other outputs.
class Outputs {
 public:
  using Writer = std::function<void(std::ostream&)>;

  explicit Outputs(NORQ::CompilerElements::FileSet sources = {}) : sources_(std::move(sources)) {}

  // Writes the file whole or leaves it as it was, also when `writer` throws or the run is stopped
  // by SIGINT, SIGTERM or SIGHUP. A regular file is replaced only once its new text is whole, and
  // keeps its mode; a link stays a link, to the new text. A device or a pipe, and a file in a
  // directory that the user may not write, are written in place. A source or an earlier output of
  // this run is never touched. Returns false only if the file would
  // not open, which is reported in the words of `open_failure`.
  bool write_file(const std::string& name, const Writer& writer,
                  std::string_view open_failure = "unable to open file in write mode");

  void write_standard_output(const Writer& writer);

  // Closes standard output if it was used, and tells whether every output was written.
  bool finish();

 private:
  bool write_in_place(const std::string& name, const Writer& writer, std::string_view open_failure);
  void finish_file(const std::string& name, std::error_code error);
  void fail(std::string_view name, std::string_view reason);
  void fail_to_write(std::string_view name, std::error_code reason);

  NORQ::CompilerElements::FileSet sources_;
  NORQ::CompilerElements::FileSet written_;
  enum class Use { NONE, WRITTEN, FAILED } standard_output_ = Use::NONE;
  bool failed_ = false;
};

}  // namespace DRAVIK
