#pragma once

#include <typeindex>
#include <vector>

namespace Utility::Introspection {

using TypeId = std::type_index;

enum class Access { PRIVATE, PROTECTED, PUBLIC };

class TypeInfo;

class BaseInfo {
 public:
  BaseInfo(Access access, bool is_virtual, const TypeInfo& base)
      : type_info_(&base), is_virtual_(is_virtual), access_(access) {}

  const TypeInfo& type_info() const { return *type_info_; }
  bool is_virtual() const { return is_virtual_; }
  Access access() const { return access_; }

 private:
  const TypeInfo* type_info_;
  bool is_virtual_;
  Access access_;
};

// A class and its direct bases. There is one per class, so its address identifies the class too.
class TypeInfo {
 public:
  explicit TypeInfo(TypeId type_id) : type_id_(type_id) {}

  void add_base(Access access, bool is_virtual, const TypeInfo& base) {
    bases_.emplace_back(access, is_virtual, base);
  }

  TypeId type_id() const { return type_id_; }
  const std::vector<BaseInfo>& bases() const { return bases_; }

 private:
  TypeId type_id_;
  std::vector<BaseInfo> bases_;
};

// An object that knows the TypeInfo of its most derived class.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  Object() = default;
  virtual ~Object() = default;

  const TypeInfo& type_info() const { return *type_info_; }
  static const TypeInfo& static_type_info();

 protected:
  void type_info(const TypeInfo& info) { type_info_ = &info; }

 private:
  const TypeInfo* type_info_ = &static_type_info();
};

// Derives `Self` from `Bases`, publicly and virtually, and records just that as its type
// information, so that the two cannot disagree:
//
//     class Struct : public Introspected<Struct, Type, Scope> { ... };
template <typename Self, typename... Bases>
class Introspected : public virtual Object, public virtual Bases... {
 public:
  // Pure, because only an abstract class may leave the arguments of virtual bases to `Self`.
  ~Introspected() override = 0;

  static const TypeInfo& static_type_info() {
    static const TypeInfo info = [] {
      TypeInfo result(typeid(Self));
      (result.add_base(Access::PUBLIC, true, Bases::static_type_info()), ...);
      return result;
    }();
    return info;
  }

 protected:
  Introspected() { type_info(static_type_info()); }
};

template <typename Self, typename... Bases>
Introspected<Self, Bases...>::~Introspected() = default;

}  // namespace Utility::Introspection
