# Debian's build flags for what the package holds: dpkg-buildflags with all
# hardening features, fortified functions (-D_FORTIFY_SOURCE=2), the strong
# stack protector and format checks for every library an installed program
# is made of and the programs themselves, and a read-only relocation table
# bound at start-up (-z relro -z now) for the programs. Optimisation and
# debug information stay with the build type. The tests link the same
# hardened libraries; their own files keep the plain flags. Only for GCC
# building for this Linux machine with optimisation: not in a Debug build
# (fortification needs the optimiser), a cross build, or the clang build of
# the fuzz targets (its sanitizers bring their own checks).
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
set(debian_flags_fit OFF)
if(DPKG_BUILDFLAGS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND NOT CMAKE_CROSSCOMPILING AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(debian_flags_fit ON)
endif()
option(KORVALEN_DEBIAN_BUILD_FLAGS "Build the installed programs with dpkg-buildflags' hardening flags"
       ${debian_flags_fit})

# The flags of one kind (CPPFLAGS, CXXFLAGS, LDFLAGS) as a list, without -g and -O.
function(debian_build_flags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

# The project's own targets a target links, directly or through others.
function(project_link_closure out)
  set(closure)
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending target)
    if(NOT TARGET ${target} OR target IN_LIST closure)
      continue()
    endif()
    get_target_property(imported ${target} IMPORTED)
    get_target_property(type ${target} TYPE)
    if(imported OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    list(APPEND closure ${target})
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

# harden_programs(program...): the flags on the programs and all they link.
function(harden_programs)
  if(NOT KORVALEN_DEBIAN_BUILD_FLAGS)
    return()
  endif()
  debian_build_flags(CPPFLAGS cppflags)
  debian_build_flags(CXXFLAGS cxxflags)
  debian_build_flags(LDFLAGS ldflags)
  project_link_closure(targets ${ARGN})
  foreach(target IN LISTS targets)
    target_compile_options(${target} PRIVATE ${cppflags} ${cxxflags})
  endforeach()
  foreach(program IN LISTS ARGN)
    target_link_options(${program} PRIVATE ${ldflags})
  endforeach()
  message(STATUS "Debian build flags on ${targets}: ${cppflags} ${cxxflags} ${ldflags}")
endfunction()
