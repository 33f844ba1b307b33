#pragma once

// The whole semantic graph of CORBA 2 IDL.

#include "norq/idl2/semantic_graph/attribute.hpp"
#include "norq/idl2/semantic_graph/enum.hpp"
#include "norq/idl2/semantic_graph/fundamental.hpp"
#include "norq/idl2/semantic_graph/interface.hpp"
#include "norq/idl2/semantic_graph/module.hpp"
#include "norq/idl2/semantic_graph/native.hpp"
#include "norq/idl2/semantic_graph/operation.hpp"
#include "norq/idl2/semantic_graph/sequence.hpp"
#include "norq/idl2/semantic_graph/struct.hpp"
#include "norq/idl2/semantic_graph/translation.hpp"
#include "norq/idl2/semantic_graph/type_id.hpp"
#include "norq/idl2/semantic_graph/union.hpp"
#include "norq/idl2/semantic_graph/value_type.hpp"
