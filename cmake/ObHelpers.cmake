# ob_add_library(<target> <folder>... [LINKS <libs>...])
# A static library made of every .cpp in the listed folders (relative to lib/src);
# files added by parallel work join without touching a shared list.
function(ob_add_library target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/lib/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/lib/include
                                       PRIVATE ${CMAKE_SOURCE_DIR}/lib/src)
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
endfunction()

# ob_add_tests(<module> LINKS <libs>... [ENV <var=value>...] [PCH <header>])
# One test program per tests/<module>/test_*.cpp, each a ctest of the same name.
# The folder's first program precompiles PCH (GoogleTest by default) and the
# others reuse it, so the header is parsed once per folder. Every program of a
# folder links the same libraries, hence compiles with the same definitions, as
# sharing one precompiled header needs (a definition only one program adds later
# is allowed; one it lacks is not).
function(ob_add_tests module)
  cmake_parse_arguments(ARG "" "PCH" "LINKS;ENV" ${ARGN})
  if(NOT ARG_PCH)
    set(ARG_PCH ${CMAKE_SOURCE_DIR}/cmake/ob_test_pch.h)
  endif()
  set(pch_owner "")
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  foreach(src IN LISTS found)
    get_filename_component(name ${src} NAME_WE)
    set(exe ${module}_${name})
    # The ThreadSanitizer build only makes the tests that run several threads.
    if(OB_THREADED_TESTS_ONLY AND NOT exe IN_LIST OB_THREADED_TESTS)
      continue()
    endif()
    if(NOT OB_UNIT_TESTS AND NOT exe IN_LIST OB_UNSANITIZED_TESTS)
      continue()
    endif()
    add_executable(${exe} ${src})
    # A test's own code is optimised lightly: it compiles in well under half the
    # time of -O2, and the code under test keeps its libraries' optimisation.
    target_compile_options(${exe} PRIVATE -Og)
    target_link_libraries(${exe} PRIVATE ob_testsupport ${ARG_LINKS})
    if(pch_owner)
      target_precompile_headers(${exe} REUSE_FROM ${pch_owner})
    else()
      target_precompile_headers(${exe} PRIVATE ${ARG_PCH})
      set(pch_owner ${exe})
    endif()
    add_test(NAME ${exe} COMMAND ${exe})
    set_tests_properties(${exe} PROPERTIES TIMEOUT 600
      ENVIRONMENT "OB_SOURCE_DIR=${CMAKE_SOURCE_DIR};OB_BINARY_DIR=${CMAKE_BINARY_DIR};${ARG_ENV}")
  endforeach()
endfunction()

# ob_qt_precompile(<target>)
# The widget headers in cmake/ob_qt_pch.h become the target's precompiled
# header: a Qt library of many sources parses them once. Only for targets that
# link Qt Widgets; single-source programs gain nothing from it.
function(ob_qt_precompile target)
  target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/ob_qt_pch.h)
endfunction()
