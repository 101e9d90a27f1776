#pragma once
// For the search_level_*.cpp files: the standard and intrinsic headers come first, compiled
// as usual, then VEXLO_TARGET_BEGIN switches the instruction set on for every function
// defined up to VEXLO_TARGET_END. Only our own search is built for the newer processor, so
// no shared library code compiled with it can end up in a portable path.

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#define VEXLO_PRAGMA(text) _Pragma(#text)
#if defined(__clang__)
#define VEXLO_TARGET_BEGIN(features) \
  VEXLO_PRAGMA(clang attribute push(__attribute__((target(features))), apply_to = function))
#define VEXLO_TARGET_END VEXLO_PRAGMA(clang attribute pop)
#else
#define VEXLO_TARGET_BEGIN(features) VEXLO_PRAGMA(GCC push_options) VEXLO_PRAGMA(GCC target(features))
#define VEXLO_TARGET_END VEXLO_PRAGMA(GCC pop_options)
#endif
