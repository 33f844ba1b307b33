#pragma once

#include <ostream>
#include <string_view>
#include <unordered_set>

#include "dravik/descriptor/id_emitter.hpp"
#include "dravik/descriptor/ports.hpp"

namespace DRAVIK::Descriptor {

// Writes the block of a `T`, and after it those of its bases; each of them once.
template <typename T>
class FeaturesEmitter : public Traversal::SupporterTemplate<T> {
 public:
  FeaturesEmitter(std::ostream& os, std::string_view element, std::string_view base_element)
      : os_(os), element_(element), base_id_(os, base_element) {}

  void traverse(T& node) override {
    if (!written_.insert(&node).second) {
      return;
    }
    os_ << '<' << element_ << '\n'
        << "name=\"" << node.name() << "\"\n"
        << "repid=" << quoted_id(node) << ">\n";
    this->inherits(node, base_ids_);
    content(node);
    os_ << "</" << element_ << ">\n\n";

    this->inherits(node, base_blocks_);
  }

 protected:
  virtual void content(T&) {}

  std::ostream& os_;

 private:
  std::string_view element_;
  std::unordered_set<const T*> written_;
  IdEmitter base_id_;
  Traversal::Inherits base_ids_{base_id_};
  Traversal::Inherits base_blocks_{*this};
};

class HomeFeaturesEmitter final : public FeaturesEmitter<SemanticGraph::Home> {
 public:
  explicit HomeFeaturesEmitter(std::ostream& os)
      : FeaturesEmitter(os, "homefeatures", "inheritshome") {}
};

class ComponentFeaturesEmitter final : public FeaturesEmitter<SemanticGraph::Component> {
 public:
  explicit ComponentFeaturesEmitter(std::ostream& os)
      : FeaturesEmitter(os, "componentfeatures", "inheritscomponent") {}

 private:
  void content(SemanticGraph::Component& component) override {
    IdEmitter id(os_, "supportsinterface");
    Traversal::Supports supported(id);
    supports(component, supported);
    write_ports(os_, component);
  }
};

// Local and abstract interfaces are named as bases, but get no block.
class InterfaceEmitter final : public FeaturesEmitter<SemanticGraph::UnconstrainedInterface> {
 public:
  explicit InterfaceEmitter(std::ostream& os)
      : FeaturesEmitter(os, "interface", "inheritsinterface") {}
};

}  // namespace DRAVIK::Descriptor
