#pragma once

// The traversers of CORBA 2 IDL. See traversal/elements.hpp for how they are used.

#include "norq/idl2/traversal/instance.hpp"
#include "norq/idl2/traversal/interface.hpp"
#include "norq/idl2/traversal/operation.hpp"
#include "norq/idl2/traversal/scope.hpp"
#include "norq/idl2/traversal/translation.hpp"
#include "norq/idl2/traversal/type.hpp"
