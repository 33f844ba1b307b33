/*
 * Checks the utilities beneath the compiler: counted pointers, exceptions with a message, type
 * information and the typed context. Counted adds one to an outside counter in its destructor,
 * which lets the pointer tests see exactly when an object dies.
 */
#include <string>

#include <gtest/gtest.h>

#include "norq/compiler_elements/context.hpp"
#include "utility/introspection.hpp"
#include "utility/strict_ptr.hpp"

namespace {

using namespace Utility::ReferenceCounting;
using NORQ::CompilerElements::Context;

struct Counted : DefaultImpl<> {
  explicit Counted(int& deletions) : deletions(deletions) {}
  ~Counted() override { ++deletions; }

  using DefaultImpl::_remove_ref_i;

  int& deletions;
};

struct Special : Counted {
  using Counted::Counted;
};

TEST(StrictPtr, AdoptsTheFirstReferenceAndDeletesWithTheLast) {
  int deletions = 0;
  // The object is born with a count of 1, and the pointer takes over that reference without adding
  // one.
  StrictPtr<Counted> first(new Special(deletions));
  EXPECT_EQ(first->refcount_value(), 1U);
  {
    StrictPtr<Special> second = strict_cast<Special>(first);
    const StrictPtr<Counted> third = second;
    // The copy takes its reference before the old one is released, so the count cannot touch zero
    // on the way. Afterwards first, second and third hold one each.
    second = StrictPtr<Special>(second);
    EXPECT_EQ(first->refcount_value(), 3U);
  }
  EXPECT_EQ(deletions, 0);

  // Assigning a raw pointer releases the Special, whose last reference this was.
  first = new Counted(deletions);
  EXPECT_EQ(deletions, 1);
  EXPECT_TRUE(strict_cast<Special>(first) == nullptr);
  // The failed cast has added no reference.
  EXPECT_EQ(first->refcount_value(), 1U);
}

TEST(StrictPtr, ThrowsInPlaceOfDereferencingNull) {
  try {
    StrictPtr<Counted>()->refcount_value();
    FAIL();
  } catch (const Utility::ExH::Logic::DescriptiveException& error) {
    EXPECT_STREQ(error.what(),
                 "Utility::ReferenceCounting::StrictPtr::operator-> : "
                 "unable to dereference NULL pointer.");
  }
}

TEST(DefaultImpl, SurvivesOneReleaseTooMany) {
  int deletions = 0;
  // This object is on the stack, so it must never reach delete. _remove_ref_i only lowers the
  // count and tells whether it is now zero; the second call throws, and remove_ref swallows that
  // same exception and returns before its delete.
  const Counted object(deletions);
  EXPECT_TRUE(object._remove_ref_i());
  EXPECT_THROW(object._remove_ref_i(), Interface::Exception);
  object.remove_ref();
  EXPECT_EQ(deletions, 0);
}

TEST(DescriptiveException, KeepsItsTextInCopiesAndFallsBackWithoutOne) {
  using Failure = Utility::ExH::Compound<struct Tag, Utility::ExH::Logic::DescriptiveException>;
  EXPECT_STREQ(Failure(std::runtime_error("text")).what(), "text");
  // An empty text counts as no message, so what() falls back to the one of std::exception.
  EXPECT_STREQ(Failure("").what(), std::exception().what());
}

TEST(Introspected, RecordsTheMostDerivedClassAndItsBasesInOrder) {
  using Utility::Introspection::Introspected;
  struct Top : Introspected<Top> {};
  struct Left : Introspected<Left, Top> {};
  struct Right : Introspected<Right, Top> {};
  const struct Bottom : Introspected<Bottom, Right, Left> {
  } bottom;

  // Every constructor on the way records its own class, and Bottom's runs last, so even a Top
  // reference leads to Bottom.
  const auto& info = static_cast<const Top&>(bottom).type_info();
  EXPECT_EQ(info.type_id(), typeid(Bottom));
  ASSERT_EQ(info.bases().size(), 2U);
  // The bases keep the order of the template arguments, Right before Left.
  EXPECT_EQ(&info.bases()[0].type_info(), &Right::static_type_info());
  EXPECT_EQ(&info.bases()[1].type_info(), &Left::static_type_info());
  EXPECT_TRUE(Top::static_type_info().bases().empty());
}

TEST(Context, ReadsAValueBackOnlyAsItsOwnType) {
  Context context;
  EXPECT_THROW(context.get<bool>("x"), Context::NotFound);
  // The fallback is returned but not stored, as the next line confirms.
  EXPECT_EQ(context.get("x", 7), 7);
  EXPECT_FALSE(context.count("x"));

  context.set("x", false);
  Context copy = context;
  context.set("x", true);
  // The refused text leaves the stored true as it was, and the copy made earlier still holds
  // false.
  EXPECT_THROW(context.set("x", std::string("text")), Context::Typing);
  EXPECT_THROW(context.get<int>("x"), Context::Typing);
  EXPECT_TRUE(context.get<bool>("x"));
  EXPECT_FALSE(copy.get<bool>("x"));
}

}  // namespace
