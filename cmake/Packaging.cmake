# The Debian package: "cpack -G DEB" in a build folder writes vexlo_<version>_<arch>.deb with
# what "cmake --install" puts under /usr, the programs in /usr/games. dpkg-shlibdeps computes
# the library dependencies from the programs; named here is only what Qt loads as plugins
# (the SVG icon engine draws the icons) or what the game merely looks better with.
set(VEXLO_PACKAGE_CONTACT "The Vexlo developers <dev@vexlo.example.org>" CACHE STRING
    "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexlo)
set(CPACK_PACKAGE_VENDOR "The Vexlo developers")
set(CPACK_PACKAGE_CONTACT "${VEXLO_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku game and solving trainer")
set(CPACK_PACKAGE_DESCRIPTION
    "Vexlo is a Sudoku game with five levels of built-in puzzles, from Very Easy to
Diabolical, and puzzles typed in or imported as text. Its hints name the next
logical step, mark the cells it involves and can carry it out; the game keeps
the whole history of moves with branches, saved games and replays, and prints
or copies the board. The interface speaks Chinese, English and Japanese.
.
The command-line tool vexlo-cli solves, checks and rates puzzle collections on
all cores.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_games_layout.cmake)
set(CPACK_VEXLO_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_VEXLO_PROGRAMS vexlo vexlo-cli)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, fonts-noto-cjk, breeze-icon-theme")
# The help shows in the game; "Open in Browser" asks the desktop, through xdg-open.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils")
if(VEXLO_HOMEPAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VEXLO_HOMEPAGE_URL}")
endif()
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# SPDX identifier of the licence, for generators that record one.
set(CPACK_PACKAGE_LICENSE "GPL-3.0-or-later")

include(CPack)
