#pragma once

#include <iosfwd>

#include "dravik/servant/file_names.hpp"
#include "dravik/servant/plan.hpp"

namespace DRAVIK::Servant::Header {

class ServantHeaderEmitter {
 public:
  ServantHeaderEmitter(std::ostream& os, const FileNames& names) : os_(os), names_(names) {}

  void generate(const Plan& plan) const;

 private:
  void prologue() const;
  void epilogue() const;

  std::ostream& os_;
  const FileNames& names_;
};

}  // namespace DRAVIK::Servant::Header
