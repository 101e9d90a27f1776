# CPack runs this after installing into its staging folder: Debian keeps the programs of a
# package in the games section in /usr/games, so the programs that "cmake --install" puts in
# bin/ move there. Other installs keep bin/ (and the LICENSE file).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${usr}/games)
foreach(program IN LISTS CPACK_VEXLO_PROGRAMS)
  file(RENAME ${usr}/${CPACK_VEXLO_BINDIR}/${program} ${usr}/games/${program})
endforeach()
# A Debian system has the licence text in /usr/share/common-licenses, which the copyright file
# names; a second copy in the package is one too many.
file(REMOVE ${usr}/share/doc/vexlo/LICENSE)
file(GLOB left ${usr}/${CPACK_VEXLO_BINDIR}/*)
if(NOT left)
  file(REMOVE_RECURSE ${usr}/${CPACK_VEXLO_BINDIR})
endif()
