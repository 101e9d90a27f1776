# Hardened programs, as distributions build them: position-independent executables, full
# RELRO with immediate binding, stack protector and clash protection, fortified library
# calls. The sanitizer build leaves them out (they get in the way of its instrumentation),
# and so does the fuzz build, a project of its own (fuzz/).
option(VEXLO_HARDEN "Build with the hardening flags of a distribution" ON)
if(NOT VEXLO_HARDEN OR VEXLO_SANITIZE)
  return()
endif()
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -fstack-clash-protection
                    # Fortification needs the optimizer: without it the headers only warn.
                    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
  add_compile_options(-fcf-protection)
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)
