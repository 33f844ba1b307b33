#pragma once

// gub/pre.h sets nothing that must be undone.
