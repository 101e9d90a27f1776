#pragma once
// The search is built once per instruction-set level (search_level_*.cpp), each copy in a
// namespace of its own so that the copies never mix; a plain build is the portable one.
#ifndef VEXLO_SEARCH_LEVEL
#define VEXLO_SEARCH_LEVEL portable
#endif
// The widest vector words the level may use: 0 (none), 128, 256 or 512 bits.
#ifndef VEXLO_SEARCH_VECTOR_BITS
#define VEXLO_SEARCH_VECTOR_BITS 0
#endif
