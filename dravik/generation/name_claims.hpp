#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dravik/generation/error.hpp"
#include "dravik/generation/graph.hpp"
#include "dravik/generation/kind_of.hpp"

namespace DRAVIK {

// Whom a name is declared for. Claims of one identity never clash, so a declaration that the source
// repeats, or that two paths lead to, may claim its names again. A claimant holds only views, of
// what outlives the claims, so that a claim costs no copy: its identity is compared, and its
// description built, only where a name is claimed twice.
struct Claimant {
  enum class Identity {
    NAME,           // Its scoped name, or the text that names what is no declaration.
    KIND_AND_NAME,  // Its description: two declarations of one name but of different kinds meet.
    MODULE,         // Modules and C++ namespaces may be opened again by anyone, in one spelling.
  };

  // The scoped name of the declaration of the source, or a text such as "the include guard". It
  // views a literal, the graph or what the claims keep.
  std::string_view name{};
  std::string_view kind{};  // As the report names it: "attribute". Empty: the name alone.
  Identity identity = Identity::NAME;
  bool is_source = false;  // Declared by the source itself, and not by a generated file.
  const SemanticGraph::Names* source = nullptr;  // What the source declares, when it says whom.
  // The declaration of the source that it is generated for, which stands for `name`: its scoped
  // name is built only where a report or a comparison needs it, since the graph keeps what it
  // builds.
  const SemanticGraph::Nameable* declaration = nullptr;
  // With `declaration`, a name that the graph records in it by the name alone, which the claimant
  // is, such as an enumerator: it views the graph.
  std::string_view member{};

  // The declaration as the source names it, for a generated declaration.
  static Claimant generated_for(std::string_view kind, std::string_view scoped_name) {
    return {.name = scoped_name, .kind = kind};
  }
  static Claimant generated_for(std::string_view kind, const SemanticGraph::Nameable& declaration) {
    return {.kind = kind, .declaration = &declaration};
  }

  Claimant with_kind_in_identity() const {
    Claimant claimant = *this;
    claimant.identity = Identity::KIND_AND_NAME;
    return claimant;
  }

  static Claimant module(std::string_view kind, std::string_view scoped_name) {
    return {.name = scoped_name, .kind = kind, .identity = Identity::MODULE};
  }
};

// The names that the declarations of the generated files take in the scopes of one language, each
// for the declaration of the source that it is generated for, together with the names that the
// source declares in those scopes itself. Two claimants of one name would give a file that its
// compiler refuses, so the second one ends the run; two names of the source that meet are the
// front end's business, and are let be.
class NameClaims {
  class Claims;

 public:
  enum class Language {
    IDL,  // Names compare regardless of case.
    CXX,  // Names compare exactly.
  };

  // A closed scope may not declare its own name: an IDL module or interface, a C++ class. A C++
  // namespace is open.
  enum class Scope { OPEN, CLOSED };

  // A scope that names are claimed in, found once for all the claims that are made in it. It lasts
  // until `forget` drops the scope.
  class Place {
   public:
    Place() = default;
    std::string_view scope() const { return scope_; }

   private:
    friend class NameClaims;
    Place(std::string_view scope, Claims& claims) : scope_(scope), claims_(&claims) {}

    std::string_view scope_;  // The key of `claims_`, which lasts as long as they do.
    Claims* claims_ = nullptr;
  };

  // With `sources`, a scope that a generated name is claimed in holds the names that the sources
  // declare there, and the scope around it too.
  explicit NameClaims(Language language, const SemanticGraph::TranslationUnit* sources = nullptr);

  // Claims `name` in `scope`, which is a scoped name, empty for the file scope. True when the name
  // is new, and false when the claimant has it already. Throws GenerationError when another
  // claimant has it, or when `scope` is closed and has the name itself.
  bool claim(std::string_view scope, std::string_view name, const Claimant& claimant,
             Scope kind = Scope::CLOSED);
  bool claim(const Place& scope, std::string_view name, const Claimant& claimant,
             Scope kind = Scope::CLOSED);

  // Claims `name` as `claim` does, for an interface, and the names that the C++ mapping of IDL
  // declares beside it: X_ptr, X_var and X_out.
  void claim_interface(std::string_view scope, std::string_view name, const Claimant& claimant,
                       Scope kind = Scope::CLOSED);
  void claim_interface(const Place& scope, std::string_view name, const Claimant& claimant,
                       Scope kind = Scope::CLOSED);

  // The scope `scope`, for the claims that follow in it.
  Place place(std::string_view scope);
  // The scope `name` in `outer`. Where `outer` holds the names of the sources already, they tell
  // whether it is one of the sources' own, and its claims need not ask the graph.
  Place place(const Place& outer, std::string_view name);

  // Drops the claims of `scope`, which nothing will declare into again: a C++ class once it is
  // written. Claims are most of what a run holds, and those of the classes most of the claims.
  void forget(std::string_view scope);
  void forget(const Place& scope) { forget(scope.scope()); }

  // A copy of `text` that lasts as long as the claims, for a claimant whose name is built.
  std::string_view keep(std::string text);

  // The scoped name of `name` in `scope`.
  std::string scoped(std::string_view scope, std::string_view name) const;

 private:
  // Scopes are looked up by a view, so that a scope that is claimed in again costs no copy, and in
  // IDL hashed and compared regardless of case as they are read, so that no look-up makes a folded
  // copy.
  struct Hash {
    using is_transparent = void;
    bool fold = false;
    std::size_t operator()(std::string_view text) const;
  };
  struct Equal {
    using is_transparent = void;
    bool fold = false;
    bool operator()(std::string_view left, std::string_view right) const;
  };

  // What the C++ mapping of IDL derives from a declaration: names beside it, and at file scope
  // names of classes or namespaces.
  using Mapped = std::uint8_t;
  static constexpr Mapped PTR = 1, VAR = 2, OUT = 4, POA = 8, OBV = 16;
  static constexpr Mapped OBJECT = PTR | VAR | OUT, VARIABLE = VAR | OUT;
  static constexpr Mapped NAMESPACES = 32;  // What it derives at file scope are namespaces.
  struct MappedName {
    Mapped flag;
    std::string_view affix;
    bool at_file_scope;  // A prefix there, and a suffix anywhere.
  };
  static constexpr std::array<MappedName, 5> MAPPED_NAMES{{{PTR, "_ptr", false},
                                                           {VAR, "_var", false},
                                                           {OUT, "_out", false},
                                                           {POA, "POA_", true},
                                                           {OBV, "OBV_", true}}};

  // A claimed name is text that its scope keeps, found by its hash.
  struct Entry {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint32_t hash;
    Mapped mapped;
    Claimant claimant;
  };

  // The claims of one scope, in one block each: a claim allocates nothing of its own. The index is
  // open-addressed, and holds one more than the position of each entry.
  class Claims {
   public:
    explicit Claims(bool fold) : fold_(fold) {}

    std::uint32_t hash(std::string_view name) const;
    const Entry* find(std::string_view name, std::uint32_t hash) const;
    // The entry of `name`, and whether it is new.
    std::pair<const Entry*, bool> insert(std::string_view name, std::uint32_t hash,
                                         const Claimant& claimant, Mapped mapped);
    std::string_view name(const Entry& entry) const;
    void clear();  // Keeps its room.

    bool holds_source_names = false;  // Those that `sources_` declares in the scope.
    bool is_generated = false;        // Known to be no scope of the sources.
    std::size_t affixed = 0;          // Names with an affix that the mapping derives.

   private:
    static constexpr std::size_t FIRST_ROOM = 4;
    static constexpr std::size_t KEPT_ROOM = 64;

    std::size_t slot_of(std::string_view name, std::uint32_t hash) const;
    void grow();
    void grow_text(std::size_t size);

    bool fold_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> index_;
    // The names' text, entered by a copy that no call makes: most claims enter one. Its size is
    // its room, of which `text_size_` is used.
    std::vector<char> text_;
    std::uint32_t text_size_ = 0;
  };

  Claims& claims_in(const Place& place, const Claimant& claimant);
  Claims& open(std::string_view scope);
  void hold_source_names(const Place& place);
  bool is_source_scope(std::string_view scope);
  bool names_source_scope(const Claims& around, std::string_view name);
  void hold(const Place& place, const SemanticGraph::Names& edge);
  bool claim(const Place& place, std::string_view name, const Claimant& claimant, Scope kind,
             Mapped mapped);
  static constexpr std::size_t AFFIX = 4;  // The size of each affix of `MAPPED_NAMES`.
  static bool may_be_derived(std::string_view scope, std::string_view name);
  static bool has_affix(std::string_view name, const MappedName& form);
  void refuse_mapped(std::string_view scope, Claims& claims, std::string_view name,
                     const Claimant& claimant, Mapped mapped);
  void refuse_derived(std::string_view scope, const Claims& claims, const MappedName& form,
                      std::string_view name, const Claimant& claimant);
  void refuse_deriving(std::string_view scope, const Claims& claims, const MappedName& form,
                       std::string_view name, const Claimant& claimant, Mapped mapped);
  static Claimant derived(const Claimant& declared, Mapped mapped);
  void refuse_unless_both_source(std::string_view scope, std::string_view name,
                                 const Claimant& owner, const Claimant& claimant) const;
  [[noreturn]] void refuse(std::string_view scope, std::string_view name, const Claimant& owner,
                           const Claimant& claimant) const;
  std::string describe(const Claimant& claimant) const;
  std::string_view separator(std::string_view scope) const;

  Language language_;
  const SemanticGraph::TranslationUnit* sources_;
  using Scopes = std::unordered_map<std::string, Claims, Hash, Equal>;
  struct Recent {
    std::string_view scope;  // The key of `claims` in `scopes_`.
    Claims* claims;
  };
  static constexpr std::size_t RECENT_SCOPES = 4;
  static constexpr std::size_t SPARE_SCOPES = 8;

  Scopes::iterator find_or_make(std::string_view scope);

  Scopes scopes_;
  std::vector<Recent> recent_;  // The last one first.
  std::vector<Scopes::node_type> spare_;
  std::string mapped_name_;  // Kept to spare an allocation per derived name.
  std::string scoped_name_;  // Kept to spare an allocation per scope that is looked up.
  KindOf is_scope_ = kind_of<SemanticGraph::Scope>();
  // What a declaration of the sources is to the mapping: one question for each name that is held.
  enum class Declared : std::uint8_t { OTHER, COMPOSITION, MODULE, OBJECT, VALUE, VARIABLE };
  Classification<Declared> declared_{[](const SemanticGraph::Nameable& node) {
    if (is_any_of<SemanticGraph::Composition>(node)) {
      return Declared::COMPOSITION;
    }
    if (is_any_of<SemanticGraph::Module>(node)) {
      return Declared::MODULE;
    }
    if (is_any_of<SemanticGraph::Interface, SemanticGraph::Component, SemanticGraph::Home>(node)) {
      return Declared::OBJECT;
    }
    if (!is_any_of<SemanticGraph::Type>(node) || is_any_of<SemanticGraph::Exception>(node)) {
      return Declared::OTHER;
    }
    return is_any_of<SemanticGraph::ValueType>(node) ? Declared::VALUE : Declared::VARIABLE;
  }};
  std::deque<std::string> kept_;  // A deque moves no element that it holds.
};

}  // namespace DRAVIK
