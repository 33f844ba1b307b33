#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DRAVIK::Servant {

// "${name}" in a text stands for `value`.
struct Placeholder {
  std::string_view name;
  std::string value;
};

using Placeholders = std::vector<Placeholder>;

// Where an emitter writes, and what the placeholders in its texts stand for. Contexts nest as the
// generated code does, from the file to a class to a port, and none changes once it is made.
class EmitterContext {
 public:
  EmitterContext(std::ostream& os, Placeholders placeholders)
      : os_(os), placeholders_(std::move(placeholders)) {}

  // Has the placeholders of `outer` too, where its own do not hide them. Must not outlive `outer`.
  EmitterContext(const EmitterContext& outer, Placeholders placeholders)
      : os_(outer.os_), outer_(&outer), placeholders_(std::move(placeholders)) {}

  // Writes whole lines, which are given as they will stand in the file, blank ones included:
  //
  //     context.write(R"(
  //       if (CORBA::is_nil (c))
  //       {
  //         return ${type}::_nil ();
  //       }
  //
  //     )");
  //
  // What the C++ filter supplies is left out: the indentation, and the line break after a brace or
  // a semicolon. The lines on which the literal opens and closes do not count if they are blank.
  // Beware of apostrophes, even in comments: they keep the filter from ending lines at semicolons.
  void write(std::string_view text) const;

 private:
  void expand(std::string_view line, std::string& result) const;
  const std::string& value(std::string_view name) const;

  std::ostream& os_;
  const EmitterContext* outer_ = nullptr;
  Placeholders placeholders_;
};

}  // namespace DRAVIK::Servant
