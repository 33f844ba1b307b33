#pragma once

#include <cstddef>
#include <vector>

#include "norq/idl2/traversal/lineage.hpp"

namespace NORQ::IDL2::Traversal {

// `T` is SemanticGraph::Node or SemanticGraph::Edge, here and below.
template <typename T>
class Traverser {
 public:
  virtual ~Traverser() = default;
  virtual void traverse(T& element) = 0;
};

// Chooses traversers by the class of an element. It owns none of them.
template <typename T>
class Dispatcher {
 public:
  Dispatcher() = default;
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;
  virtual ~Dispatcher() = default;

  void add_traverser(const TypeInfo& type, Traverser<T>& traverser) {
    registrations_.push_back({&type, &traverser});
  }

  void add_traversers(const Dispatcher& other) {
    registrations_.insert(registrations_.end(), other.registrations_.begin(),
                          other.registrations_.end());
  }

  // Runs the traversers of the nearest classes that have any, in the order of their registration,
  // and none of those classes' bases. An element that nothing is registered for is passed over.
  void dispatch(T& element) const {
    const std::vector<Ancestor>& ancestors = lineage(element.type_info());
    Ancestors hidden;
    for (std::size_t position = 0; position < ancestors.size(); ++position) {
      if (!hidden[position] && run(*ancestors[position].type, element)) {
        hidden |= ancestors[position].bases;
      }
    }
  }

 private:
  struct Registration {
    const TypeInfo* type;
    Traverser<T>* traverser;
  };

  bool run(const TypeInfo& type, T& element) const {
    bool handled = false;
    for (const Registration& registration : registrations_) {
      if (registration.type == &type) {
        registration.traverser->traverse(element);
        handled = true;
      }
    }
    return handled;
  }

  std::vector<Registration> registrations_;
};

}  // namespace NORQ::IDL2::Traversal
