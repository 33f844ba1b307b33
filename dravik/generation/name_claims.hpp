#pragma once

#include <string>
#include <unordered_map>

#include "dravik/generation/error.hpp"

namespace DRAVIK {

// The names that generated declarations take in one file, each for the declaration of the source
// that it is generated for. Two declarations of the source that need one name would give a file
// that its compiler refuses, so the second one ends the run.
class NameClaims {
 public:
  // True when `name` is new, and false when `claimant` has it already. Throws GenerationError when
  // another claimant has it.
  bool claim(const std::string& name, const std::string& claimant) {
    const auto [owner, is_new] = owners_.try_emplace(name, claimant);
    if (owner->second != claimant) {
      throw GenerationError("error: the name " + name + " would be generated for both " +
                            owner->second + " and " + claimant);
    }
    return is_new;
  }

 private:
  std::unordered_map<std::string, std::string> owners_;
};

}  // namespace DRAVIK
