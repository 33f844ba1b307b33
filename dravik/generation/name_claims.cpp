#include "dravik/generation/name_claims.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <utility>

namespace DRAVIK {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view last_component(std::string_view scoped_name) {
  const std::size_t separator = scoped_name.rfind("::");
  return separator == std::string_view::npos ? scoped_name : scoped_name.substr(separator + 2);
}

// Whether `name` is the last component of `scoped_name`, as `same` compares them.
template <typename Same>
bool is_last_component(std::string_view scoped_name, std::string_view name, Same same) {
  if (scoped_name.size() < name.size()) {
    return false;
  }
  // Most names are not, which the separator that would stand before the name shows at once.
  const std::size_t start = scoped_name.size() - name.size();
  return (start == 0 || scoped_name.substr(0, start).ends_with("::")) &&
         same(scoped_name.substr(start), name);
}

std::string_view enclosing_scope(std::string_view scoped_name) {
  const std::size_t separator = scoped_name.rfind("::");
  return separator == std::string_view::npos ? std::string_view()
                                             : scoped_name.substr(0, separator);
}

std::string_view source_kind(const SemanticGraph::Names& edge) {
  const SemanticGraph::Nameable& node = edge.named();
  if (dynamic_cast<const SemanticGraph::Aliases*>(&edge)) {
    return "typedef";
  }
  if (dynamic_cast<const SemanticGraph::Module*>(&node)) {
    return "module";
  }
  if (dynamic_cast<const SemanticGraph::Component*>(&node)) {
    return "component";
  }
  if (dynamic_cast<const SemanticGraph::Home*>(&node)) {
    return "home";
  }
  if (dynamic_cast<const SemanticGraph::Interface*>(&node)) {
    return "interface";
  }
  return "declaration";
}

// Whom a claimant stands for, as the text that its pieces make together: comparing them builds no
// string.
using Identity = std::array<std::string_view, 5>;

// The scoped name of what a claimant that is no module names, in pieces.
std::array<std::string_view, 3> named(const Claimant& claimant) {
  if (claimant.declaration == nullptr) {
    return {claimant.name};
  }
  const SemanticGraph::Nameable& declaration = *claimant.declaration;
  if (!claimant.member.empty()) {
    return {declaration.scoped_name().str(), "::", claimant.member};
  }
  // As the declaration's scoped name reads, which is built of that of its scope.
  return {declaration.enclosing_scope()->scoped_name().str(), "::", declaration.name().str()};
}

Identity identity(const Claimant& claimant) {
  if (claimant.identity == Claimant::Identity::MODULE) {
    return {"a module"};
  }
  if (claimant.source != nullptr) {
    // Of the edge and not of its node: a typedef leads to the type that it names.
    const SemanticGraph::Names& edge = *claimant.source;
    return {edge.scope().scoped_name().str(), "::", edge.name().str()};
  }
  const auto [scope, separator, name] = named(claimant);
  if (claimant.identity == Claimant::Identity::KIND_AND_NAME && !claimant.kind.empty()) {
    return {claimant.kind, " ", scope, separator, name};
  }
  return {scope, separator, name};
}

bool same_text(const Identity& left, const Identity& right) {
  const auto size = [](const Identity& pieces) {
    return std::accumulate(
        pieces.begin(), pieces.end(), std::size_t{0},
        [](std::size_t sum, std::string_view piece) { return sum + piece.size(); });
  };
  if (size(left) != size(right)) {
    return false;
  }
  auto l_piece = left.begin();
  auto r_piece = right.begin();
  std::string_view l_rest = *l_piece;
  std::string_view r_rest = *r_piece;
  while (true) {
    while (l_rest.empty() && ++l_piece != left.end()) {
      l_rest = *l_piece;
    }
    while (r_rest.empty() && ++r_piece != right.end()) {
      r_rest = *r_piece;
    }
    if (l_rest.empty() || r_rest.empty()) {
      return l_rest.empty() && r_rest.empty();
    }
    const std::size_t common = std::min(l_rest.size(), r_rest.size());
    if (l_rest.substr(0, common) != r_rest.substr(0, common)) {
      return false;
    }
    l_rest.remove_prefix(common);
    r_rest.remove_prefix(common);
  }
}

// Eight characters at a time. Where case is ignored, each character is hashed with the bit of case
// set, so that a letter hashes alike in either case, as it compares.
std::uint64_t hash_of(std::string_view text, bool fold) {
  const std::uint64_t case_bits = fold ? 0x2020202020202020u : 0;
  std::uint64_t hash = 0x9e3779b97f4a7c15u ^ text.size();
  const auto mix = [&](std::uint64_t word) {
    hash = (hash ^ (word | case_bits)) * 0xff51afd7ed558ccdu;
    hash ^= hash >> 32;
  };
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, 8);
    mix(word);
  }
  // The last word is read again where it overlaps, which equal texts do alike.
  if (at < text.size() && text.size() >= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + text.size() - 8, 8);
    mix(word);
  } else if (text.size() >= 4) {
    // Two halves that overlap, as the last word does.
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::memcpy(&low, text.data(), 4);
    std::memcpy(&high, text.data() + text.size() - 4, 4);
    mix(low | (std::uint64_t{high} << 32));
  } else if (!text.empty()) {
    const auto byte = [&](std::size_t i) {
      return std::uint64_t{static_cast<unsigned char>(text[i])};
    };
    mix(byte(0) | (byte(text.size() / 2) << 8) | (byte(text.size() - 1) << 16));
  }
  // Every bit of the text moves the low bits too, which index the claims.
  hash = (hash ^ (hash >> 33)) * 0xc4ceb9fe1a85ec53u;
  return hash ^ (hash >> 33);
}

}  // namespace

NameClaims::NameClaims(Language language, const SemanticGraph::TranslationUnit* sources)
    : language_(language),
      sources_(sources),
      scopes_(0, Hash{language == Language::IDL}, Equal{language == Language::IDL}) {}

std::size_t NameClaims::Hash::operator()(std::string_view text) const {
  return static_cast<std::size_t>(hash_of(text, fold));
}

// Most names that meet are spelt alike.
bool NameClaims::Equal::operator()(std::string_view left, std::string_view right) const {
  if (left.size() != right.size()) {
    return false;
  }
  // The file scope is an empty view, which may point nowhere.
  if (left.empty() || std::memcmp(left.data(), right.data(), left.size()) == 0) {
    return true;
  }
  return fold &&
         std::ranges::equal(left, right, [](char l, char r) { return lower(l) == lower(r); });
}

std::uint32_t NameClaims::Claims::hash(std::string_view name) const {
  return static_cast<std::uint32_t>(hash_of(name, fold_));
}

std::string_view NameClaims::Claims::name(const Entry& entry) const {
  return {text_.data() + entry.offset, entry.size};
}

// The slot of `name` in the index, or the empty one where it would go. Every claim asks it, so it
// is written into its callers.
inline std::size_t NameClaims::Claims::slot_of(std::string_view name, std::uint32_t hash) const {
  const Equal equal{fold_};
  const std::size_t mask = index_.size() - 1;
  std::size_t slot = hash & mask;
  for (; index_[slot] != 0; slot = (slot + 1) & mask) {
    const Entry& entry = entries_[index_[slot] - 1];
    if (entry.hash == hash && entry.size == name.size() && equal(this->name(entry), name)) {
      break;
    }
  }
  return slot;
}

const NameClaims::Entry* NameClaims::Claims::find(std::string_view name, std::uint32_t hash) const {
  if (index_.empty()) {
    return nullptr;
  }
  const std::uint32_t position = index_[slot_of(name, hash)];
  return position == 0 ? nullptr : &entries_[position - 1];
}

std::pair<const NameClaims::Entry*, bool> NameClaims::Claims::insert(std::string_view name,
                                                                     std::uint32_t hash,
                                                                     const Claimant& claimant,
                                                                     Mapped mapped) {
  if (2 * (entries_.size() + 1) > index_.size()) {
    grow();
  }
  const std::size_t slot = slot_of(name, hash);
  if (index_[slot] != 0) {
    return {&entries_[index_[slot] - 1], false};
  }
  if (text_size_ + name.size() > text_.size()) {
    grow_text(name.size());
  }
  entries_.push_back({.offset = text_size_,
                      .size = static_cast<std::uint32_t>(name.size()),
                      .hash = hash,
                      .mapped = mapped,
                      .claimant = claimant});
  if (!name.empty()) {
    std::memcpy(text_.data() + text_size_, name.data(), name.size());
  }
  text_size_ += static_cast<std::uint32_t>(name.size());
  index_[slot] = static_cast<std::uint32_t>(entries_.size());
  return {&entries_.back(), true};
}

// A scope's room is kept for the next one, but for room enough for more names than a class has.
void NameClaims::Claims::clear() {
  if (entries_.capacity() > KEPT_ROOM) {
    *this = Claims(fold_);
    return;
  }
  entries_.clear();
  std::ranges::fill(index_, 0);
  text_size_ = 0;
  holds_source_names = false;
  is_generated = false;
  affixed = 0;
}

// Most scopes that are held at once, those of namespaces, hold a few names; the room that a class
// grows to is kept for the next class.
void NameClaims::Claims::grow() {
  if (index_.empty()) {
    entries_.reserve(FIRST_ROOM);
  }
  index_.assign(std::max<std::size_t>(2 * FIRST_ROOM, 2 * index_.size()), 0);
  const std::size_t mask = index_.size() - 1;
  for (std::uint32_t position = 0; position < entries_.size(); ++position) {
    std::size_t slot = entries_[position].hash & mask;
    while (index_[slot] != 0) {
      slot = (slot + 1) & mask;
    }
    index_[slot] = position + 1;
  }
}

// Room for `size` more characters, and as many again as there are.
void NameClaims::Claims::grow_text(std::size_t size) {
  text_.resize(std::max({FIRST_ROOM * 16, 2 * text_.size(), text_size_ + size}));
}

// A composition is left to the generators, which declare what it holds where they declare it.
void NameClaims::hold_source_names(const Place& place) {
  const std::string_view scope = place.scope_;
  place.claims_->holds_source_names = true;
  if (!scope.empty() && (place.claims_->is_generated || !is_source_scope(scope))) {
    return;
  }
  std::string idl_scope(language_ == Language::IDL || scope.empty() ? "" : "::");
  idl_scope.append(scope);
  for (SemanticGraph::Nameable* node : sources_->lookup(SemanticGraph::ScopedName(idl_scope))) {
    SemanticGraph::Scope* opening = node->as_scope();
    if (opening == nullptr || declared_(*node) == Declared::COMPOSITION) {
      continue;
    }
    for (const SemanticGraph::Names* edge : opening->names()) {
      if (declared_(edge->named()) != Declared::COMPOSITION) {
        hold(place, *edge);
      }
    }
    // The front end does not see these names, so here they meet those of the sources too.
    for (const SemanticGraph::Scope::Unrecorded& unrecorded : opening->unrecorded()) {
      claim(place, unrecorded.name,
            {.kind = unrecorded.kind, .declaration = opening, .member = unrecorded.name});
    }
  }
}

// Whether the sources declare `scope`, as the scope around it, whose names are held, tells: most
// scopes that names are claimed in are generated classes, and the graph need not be asked of them.
bool NameClaims::is_source_scope(std::string_view scope) {
  return names_source_scope(claims_in(place(enclosing_scope(scope)), Claimant()),
                            last_component(scope));
}

bool NameClaims::names_source_scope(const Claims& around, std::string_view name) {
  const Entry* found = around.find(name, around.hash(name));
  return found != nullptr && found->claimant.source != nullptr &&
         is_scope_(found->claimant.source->named());
}

// Its identity and its description are made of the edge, should a report need them.
void NameClaims::hold(const Place& place, const SemanticGraph::Names& edge) {
  const std::string_view scope = place.scope_;
  const SemanticGraph::Nameable& node = edge.named();
  const Declared declared = declared_(node);
  const bool is_module = declared == Declared::MODULE;
  Mapped mapped = 0;
  if (declared == Declared::OBJECT) {
    mapped = OBJECT | (scope.empty() ? POA : 0);
  } else if (declared == Declared::VALUE || declared == Declared::VARIABLE) {
    mapped = VARIABLE | (scope.empty() && declared == Declared::VALUE ? OBV : 0);
  } else if (is_module && scope.empty()) {
    mapped = POA | OBV | NAMESPACES;
  }
  claim(place, edge.name().str(),
        {.identity = is_module ? Claimant::Identity::MODULE : Claimant::Identity::NAME,
         .is_source = true,
         .source = &edge},
        Scope::CLOSED, mapped);
}

void NameClaims::claim_interface(std::string_view scope, std::string_view name,
                                 const Claimant& claimant, Scope kind) {
  claim(place(scope), name, claimant, kind, OBJECT);
}

void NameClaims::claim_interface(const Place& scope, std::string_view name,
                                 const Claimant& claimant, Scope kind) {
  claim(scope, name, claimant, kind, OBJECT);
}

bool NameClaims::claim(std::string_view scope, std::string_view name, const Claimant& claimant,
                       Scope kind) {
  return claim(place(scope), name, claimant, kind, 0);
}

bool NameClaims::claim(const Place& scope, std::string_view name, const Claimant& claimant,
                       Scope kind) {
  return claim(scope, name, claimant, kind, 0);
}

bool NameClaims::claim(const Place& place, std::string_view name, const Claimant& claimant,
                       Scope kind, Mapped mapped) {
  const std::string_view scope = place.scope_;
  if (kind == Scope::CLOSED && !scope.empty() &&
      is_last_component(scope, name, Equal{language_ == Language::IDL})) {
    const Claims& outer = claims_in(this->place(enclosing_scope(scope)), claimant);
    if (const Entry* enclosing = outer.find(name, outer.hash(name))) {
      refuse_unless_both_source(scope, name, enclosing->claimant, claimant);
    }
  }

  // Most names are new, so the name is entered before it is compared: one look-up for both. A name
  // that is refused ends the run, so that it was entered does not matter.
  Claims& claims = claims_in(place, claimant);
  const auto [found, is_new] = claims.insert(name, claims.hash(name), claimant, mapped);
  if (!is_new) {
    // Anyone may open a module again, but only in the spelling that it has: where names meet in
    // other letters, as in IDL, a module of another spelling is another declaration of the name,
    // and is refused even for the sources, as a module and another declaration are.
    if (!same_text(identity(found->claimant), identity(claimant))) {
      refuse_unless_both_source(scope, name, found->claimant, claimant);
    } else if (found->claimant.identity == Claimant::Identity::MODULE &&
               claims.name(*found) != name) {
      refuse(scope, name, found->claimant, claimant);
    }
    return false;
  }
  refuse_mapped(scope, claims, name, claimant, mapped);
  return true;
}

// What the mapping derives is not held as claims of its own, since it would be most of them: a
// name is compared with what it may be derived from, and a type with what it derives.
void NameClaims::refuse_mapped(std::string_view scope, Claims& claims, std::string_view name,
                               const Claimant& claimant, Mapped mapped) {
  const bool is_derived = may_be_derived(scope, name);
  if (is_derived) {
    claims.affixed += 1;
  }
  // What the mapping derives from the name can be in the scope only where a name has an affix.
  if (!is_derived && (mapped == 0 || claims.affixed == 0)) {
    return;  // Most names.
  }
  for (const MappedName& form : MAPPED_NAMES) {
    if (!form.at_file_scope || scope.empty()) {
      refuse_derived(scope, claims, form, name, claimant);
      if ((mapped & form.flag) != 0 && claims.affixed != 0) {
        refuse_deriving(scope, claims, form, name, claimant, mapped);
      }
    }
  }
}

// Whether `name` has an affix of the mapping that its scope may derive.
bool NameClaims::may_be_derived(std::string_view scope, std::string_view name) {
  return std::ranges::any_of(MAPPED_NAMES, [&](const MappedName& form) {
    return (!form.at_file_scope || scope.empty()) && has_affix(name, form);
  });
}

// Asked of every claim, so the affix, of four characters, is compared as one word.
bool NameClaims::has_affix(std::string_view name, const MappedName& form) {
  static_assert(std::ranges::all_of(
      MAPPED_NAMES, [](const MappedName& form) { return form.affix.size() == AFFIX; }));
  if (name.size() <= AFFIX) {
    return false;
  }
  const auto word = [](const char* text) {
    std::uint32_t word = 0;
    std::memcpy(&word, text, AFFIX);
    return word;
  };
  return word(form.at_file_scope ? name.data() : name.data() + name.size() - AFFIX) ==
         word(form.affix.data());
}

// `name` may be what `form` derives from a declaration that the scope has.
void NameClaims::refuse_derived(std::string_view scope, const Claims& claims,
                                const MappedName& form, std::string_view name,
                                const Claimant& claimant) {
  if (!has_affix(name, form)) {
    return;
  }
  const std::string_view stem =
      form.at_file_scope ? name.substr(AFFIX) : name.substr(0, name.size() - AFFIX);
  const Entry* found = claims.find(stem, claims.hash(stem));
  if (found != nullptr && (found->mapped & form.flag) != 0) {
    const Claimant from = derived(found->claimant, found->mapped);
    if (!same_text(identity(from), identity(claimant))) {
      refuse_unless_both_source(scope, name, from, claimant);
    }
  }
}

// What `form` derives from `name` may be declared in the scope already.
void NameClaims::refuse_deriving(std::string_view scope, const Claims& claims,
                                 const MappedName& form, std::string_view name,
                                 const Claimant& claimant, Mapped mapped) {
  if (form.at_file_scope) {
    mapped_name_.assign(form.affix).append(name);
  } else {
    mapped_name_.assign(name).append(form.affix);
  }
  const Entry* found = claims.find(mapped_name_, claims.hash(mapped_name_));
  if (found != nullptr) {
    const Claimant to = derived(claimant, mapped);
    if (!same_text(identity(found->claimant), identity(to))) {
      refuse_unless_both_source(scope, mapped_name_, found->claimant, to);
    }
  }
}

// Whom what the mapping derives from a declaration is generated for.
Claimant NameClaims::derived(const Claimant& declared, Mapped mapped) {
  Claimant claimant = declared;
  claimant.is_source = false;
  if ((mapped & NAMESPACES) != 0) {
    claimant.identity = Claimant::Identity::MODULE;
  }
  return claimant;
}

void NameClaims::forget(std::string_view scope) {
  const auto found = scopes_.find(scope);
  if (found == scopes_.end()) {
    return;
  }
  std::erase_if(recent_, [&](const Recent& recent) { return recent.claims == &found->second; });
  auto node = scopes_.extract(found);
  if (spare_.size() < SPARE_SCOPES) {
    node.mapped().clear();
    spare_.push_back(std::move(node));
  }
}

std::string_view NameClaims::keep(std::string text) { return kept_.emplace_back(std::move(text)); }

// A scope that a generated name is claimed in holds the names of the sources before the claim.
NameClaims::Claims& NameClaims::claims_in(const Place& place, const Claimant& claimant) {
  Claims& claims = *place.claims_;
  if (!claimant.is_source && !claims.holds_source_names && sources_ != nullptr) {
    hold_source_names(place);
  }
  return claims;
}

NameClaims::Place NameClaims::place(std::string_view scope) {
  Claims& claims = open(scope);
  return {recent_.front().scope, claims};
}

// Once a scope holds the names of the sources, whether they declare a scope in it is settled: what
// its claims add later is generated. A scope found in another is mostly new, and is not compared
// with the last ones.
NameClaims::Place NameClaims::place(const Place& outer, std::string_view name) {
  // Spelt in place, in three copies.
  const std::string_view separator = this->separator(outer.scope_);
  scoped_name_.resize(outer.scope_.size() + separator.size() + name.size());
  char* text = scoped_name_.data();
  for (const std::string_view piece : {outer.scope_, separator, name}) {
    if (!piece.empty()) {
      std::memcpy(text, piece.data(), piece.size());
      text += piece.size();
    }
  }
  const auto found = find_or_make(scoped_name_);
  const Place inner(found->first, found->second);
  // Only a scope that holds no names of the sources yet asks whether it is one of theirs.
  if (outer.claims_->holds_source_names && !inner.claims_->holds_source_names) {
    inner.claims_->is_generated = !names_source_scope(*outer.claims_, name);
  }
  return inner;
}

// Claims come in runs for one scope and the scope around it, so the last few scopes are compared
// before any is looked up; and a scope is mostly a class that is forgotten once it is written, so
// the room of a forgotten one is given to the next.
NameClaims::Claims& NameClaims::open(std::string_view scope) {
  const Equal equal{language_ == Language::IDL};
  if (!recent_.empty() && equal(recent_.front().scope, scope)) {
    return *recent_.front().claims;
  }
  const auto recent =
      std::ranges::find_if(recent_, [&](const Recent& known) { return equal(known.scope, scope); });
  if (recent != recent_.end()) {
    std::rotate(recent_.begin(), recent, recent + 1);
    return *recent_.front().claims;
  }
  const auto found = find_or_make(scope);
  if (recent_.size() == RECENT_SCOPES) {
    recent_.pop_back();
  }
  recent_.insert(recent_.begin(), {.scope = found->first, .claims = &found->second});
  return found->second;
}

NameClaims::Scopes::iterator NameClaims::find_or_make(std::string_view scope) {
  auto found = scopes_.find(scope);
  if (found == scopes_.end() && spare_.empty()) {
    found = scopes_.try_emplace(std::string(scope), language_ == Language::IDL).first;
  } else if (found == scopes_.end()) {
    auto node = std::move(spare_.back());
    spare_.pop_back();
    node.key().assign(scope);
    found = scopes_.insert(std::move(node)).position;
  }
  return found;
}

std::string NameClaims::scoped(std::string_view scope, std::string_view name) const {
  std::string text;
  text.reserve(scope.size() + separator(scope).size() + name.size());
  return text.append(scope).append(separator(scope)).append(name);
}

// IDL writes the file scope as "::", and C++ a name there plainly.
std::string_view NameClaims::separator(std::string_view scope) const {
  return !scope.empty() || language_ == Language::IDL ? "::" : "";
}

// A module and another declaration of one name are refused too, since the front end lets a module
// that holds only compositions be opened under any name.
void NameClaims::refuse_unless_both_source(std::string_view scope, std::string_view name,
                                           const Claimant& owner, const Claimant& claimant) const {
  const bool is_module = owner.identity == Claimant::Identity::MODULE;
  if (!owner.is_source || !claimant.is_source ||
      is_module != (claimant.identity == Claimant::Identity::MODULE)) {
    refuse(scope, name, owner, claimant);
  }
}

void NameClaims::refuse(std::string_view scope, std::string_view name, const Claimant& owner,
                        const Claimant& claimant) const {
  throw GenerationError("error: the name " + scoped(scope, name) + " would be generated for both " +
                        describe(owner) + " and " + describe(claimant));
}

std::string NameClaims::describe(const Claimant& claimant) const {
  if (claimant.source != nullptr) {
    // By its scoped name in IDL, whatever the language of the scope.
    const SemanticGraph::Names& edge = *claimant.source;
    return std::string(source_kind(edge))
        .append(" ")
        .append(edge.scope().scoped_name().str())
        .append("::")
        .append(edge.name().str());
  }
  std::string text = claimant.kind.empty() ? "" : std::string(claimant.kind).append(" ");
  for (const std::string_view piece : named(claimant)) {
    text.append(piece);
  }
  return text;
}

}  // namespace DRAVIK
