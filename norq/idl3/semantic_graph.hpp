#pragma once

// The whole semantic graph of CORBA 3 IDL.

#include "norq/idl3/semantic_graph/component.hpp"
#include "norq/idl3/semantic_graph/event_type.hpp"
#include "norq/idl3/semantic_graph/home.hpp"
#include "norq/idl3/semantic_graph/port.hpp"
