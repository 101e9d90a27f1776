# The pure engine as a library, shared by the main build and the fuzzing build (fuzz/), which
# compiles it with clang's instrumentation and without Qt.
include(${CMAKE_CURRENT_LIST_DIR}/EmbedFiles.cmake)

# Warnings for our own code only (targets call vexlo_warnings()).
function(vexlo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# vexlo_add_engine(<source root>): the target vexlo_engine from <root>/src, with the puzzle
# bank and the language tables compiled in.
function(vexlo_add_engine root)
  file(GLOB sources CONFIGURE_DEPENDS
    ${root}/src/core/*.cpp ${root}/src/hints/*.cpp ${root}/src/board/*.cpp
    ${root}/src/game/*.cpp ${root}/src/storage/*.cpp ${root}/src/settings/*.cpp)
  add_library(vexlo_engine STATIC ${sources})
  target_include_directories(vexlo_engine PUBLIC ${root}/src)
  vexlo_warnings(vexlo_engine)
  file(GLOB data CONFIGURE_DEPENDS ${root}/data/bank/*.txt ${root}/data/lang/*.txt)
  set(embedded ${CMAKE_CURRENT_BINARY_DIR}/embedded_data.cpp)
  vexlo_embed_files(vexlo_engine ${root}/data ${embedded} FILES ${data})
  # The bank's files are long string literals by design; clang's -Wpedantic names each one.
  set_source_files_properties(${embedded} PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
endfunction()
