#pragma once

// The traversers of CORBA 3 IDL.

#include "norq/idl3/traversal/component.hpp"
#include "norq/idl3/traversal/home.hpp"
#include "norq/idl3/traversal/port.hpp"
