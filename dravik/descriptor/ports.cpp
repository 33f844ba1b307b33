#include "dravik/descriptor/ports.hpp"

#include <ostream>
#include <string_view>

#include "dravik/descriptor/id_emitter.hpp"

namespace DRAVIK::Descriptor {
namespace {

class PortsEmitter final : public Traversal::Node<SemanticGraph::Provider>,
                           public Traversal::Node<SemanticGraph::User>,
                           public Traversal::Node<SemanticGraph::Emitter>,
                           public Traversal::Node<SemanticGraph::Publisher>,
                           public Traversal::Node<SemanticGraph::Consumer> {
 public:
  explicit PortsEmitter(std::ostream& os) : os_(os) {}

  void traverse(SemanticGraph::Provider& port) override {
    open_tag("provides", "repid", port);
    os_ << "\nfacettag=\"" << ++facets_ << "\">\n"
        << "</provides>\n";
  }

  void traverse(SemanticGraph::User& port) override {
    open_tag("uses", "repid", port);
    os_ << ">\n"
        << "</uses>\n";
  }

  void traverse(SemanticGraph::Emitter& port) override { event_port("emits", port); }
  void traverse(SemanticGraph::Publisher& port) override { event_port("publishes", port); }
  void traverse(SemanticGraph::Consumer& port) override { event_port("consumes", port); }

 private:
  void open_tag(std::string_view element, std::string_view type_attribute, auto& port) {
    os_ << '<' << element << '\n'
        << element << "name=\"" << port.name() << "\"\n"
        << type_attribute << '=' << quoted_id(port.belongs()->type());
  }

  void event_port(std::string_view element, auto& port) {
    open_tag(element, "eventtype", port);
    os_ << ">\n"
        << "<eventpolicy policy=\"normal\"/>\n"
        << "</" << element << ">\n";
  }

  std::ostream& os_;
  unsigned long facets_ = 0;
};

}  // namespace

void write_ports(std::ostream& os, SemanticGraph::Component& component) {
  PortsEmitter ports(os);
  Traversal::Defines defines(ports);
  os << "<ports>\n";
  Traversal::Component().names(component, defines);
  os << "</ports>\n";
}

}  // namespace DRAVIK::Descriptor
