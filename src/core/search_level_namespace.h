#pragma once
// The search is built once per instruction-set level (search_level_*.cpp), each copy in a
// namespace of its own so that the copies never mix; a plain build is the portable one.
#ifndef VEXLO_SEARCH_LEVEL
#define VEXLO_SEARCH_LEVEL portable
#endif
