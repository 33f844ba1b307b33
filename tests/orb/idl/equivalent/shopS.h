#pragma once

// The skeletons of everything that shop.cidl includes. omniidl puts them beside the stubs.

#include "ledgerC.h"
#include "storeC.h"
