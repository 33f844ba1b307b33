#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "norq/compiler_elements/file_set.hpp"

namespace DRAVIK {

// Everything that a run writes. No file is touched before `finish`: until then each text waits in a
// temporary beside its file, or in memory where it is to be written in place, so that a run that is
// refused, throws or is stopped before `finish` leaves every file as it was. It holds a file open
// only while it writes that file, whatever the number of outputs. A failure to write is reported on
// standard error and remembered, and the run goes on with its other outputs.
class Outputs {
 public:
  using Writer = std::function<void(std::ostream&)>;

  // What becomes of the text of a file that will not open.
  enum class Unopened { DROPPED, TO_STANDARD_OUTPUT };

  explicit Outputs(NORQ::CompilerElements::FileSet sources = {});
  ~Outputs();

  Outputs(const Outputs&) = delete;
  Outputs& operator=(const Outputs&) = delete;

  // Names every file that the run may write, before any is written. Reports each that is a source,
  // an earlier one of them or the file that standard output goes to, naming both, and then returns
  // false: the run is to write nothing. A file is known by what it is, whatever path, link or mount
  // leads to it, and a new one by its name as its directory compares names.
  bool reserve(const std::vector<std::string>& names);

  // Writes a reserved file whole, or leaves it as it was. A regular file is replaced only once its
  // new text is whole, and keeps its mode; a link stays a link, to the new text. A device or a
  // pipe, and a file that the user may write but not replace (in a directory that the user may not
  // write, or that keeps every name, or another user's in a sticky directory), are written in
  // place. A regular file written in place waits for any other run that writes it in place, and
  // then a signal that would end the run waits until it is whole. A file that will not open is
  // reported in the words of `open_failure`, and its text goes where `when_unopened` says.
  void write_file(const std::string& name, const Writer& writer,
                  std::string_view open_failure = "unable to open file in write mode",
                  Unopened when_unopened = Unopened::DROPPED);

  void write_standard_output(const Writer& writer);

  // At once, for a text that may be endless and that nothing can refuse once it has begun.
  void stream_to_standard_output(const Writer& writer);

  // Puts every output in its place, in the order written, closes standard output if it was used,
  // and tells whether every output was written.
  bool finish();

 private:
  struct Pending;
  using Identity = std::pair<dev_t, ino_t>;

  void plan(Pending& output, std::optional<Identity> standard_output,
            std::map<Identity, std::string>& files);
  using Temporaries = std::map<Identity, const Pending*>;
  void make_temporaries(const std::vector<Pending*>& outputs);
  std::optional<const Pending*> make_temporary(Pending& output, unsigned number, Temporaries& made);
  static void write_text_of(Pending& output, const Writer& writer);
  void unopened(const Pending& output, const std::function<void()>& to_standard_output);
  void commit(Pending& output);
  void replace(Pending& output);
  void write_in_place(Pending& output, const std::function<void()>& text_to_standard_output);
  void put_on_standard_output(const std::function<std::error_code(int)>& put);
  void remove_temporary(Pending& output);
  void finish_file(const std::string& name, std::error_code error);
  void fail(std::string_view name, std::string_view reason);
  void fail_to_write(std::string_view name, std::error_code reason);

  NORQ::CompilerElements::FileSet sources_;
  std::map<std::string, Pending> reserved_;  // Until each is written.
  std::vector<Pending> pending_;
  enum class Use { NONE, WRITTEN, FAILED } standard_output_ = Use::NONE;
  bool failed_ = false;
};

}  // namespace DRAVIK
