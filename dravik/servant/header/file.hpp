#pragma once

#include <iosfwd>

#include "dravik/generation/name_claims.hpp"
#include "dravik/servant/file_names.hpp"
#include "dravik/servant/plan.hpp"

namespace DRAVIK::Servant::Header {

class ServantHeaderEmitter {
 public:
  ServantHeaderEmitter(std::ostream& os, const FileNames& names) : os_(os), names_(names) {}

  // Claims the members of each class in `claims`, which holds those of the plan, and throws
  // GenerationError when one of them has another claimant.
  void generate(const Plan& plan, NameClaims& claims) const;

 private:
  void prologue() const;
  void epilogue() const;

  std::ostream& os_;
  const FileNames& names_;
};

}  // namespace DRAVIK::Servant::Header
