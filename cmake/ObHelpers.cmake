# ob_add_library(<target> <folder>... [LINKS <libs>...])
# A library made of every .cpp in the listed folders (relative to lib/src);
# files added by parallel work join without touching a shared list. Static,
# unless OB_SHARED_LIBS is on (the sanitizer build): there each of some 330
# test and fuzz programs would otherwise carry its own instrumented copy of the
# libraries, 30-55 MB a program, 11 GB and minutes of linking for the build.
option(OB_SHARED_LIBS "Build the project's libraries as shared libraries" OFF)
function(ob_add_library target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/lib/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(OB_SHARED_LIBS)
    add_library(${target} SHARED ${sources})
  else()
    add_library(${target} STATIC ${sources})
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/lib/include
                                       PRIVATE ${CMAKE_SOURCE_DIR}/lib/src)
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  ob_unity(${target})
endfunction()

# ob_unity(<target>)
# With OB_UNITY on (the CI builds), the target's sources compile in batches of
# OB_UNITY_BATCH files, each batch one translation unit: the headers every file
# of a library includes are parsed once a batch instead of once a file. A file
# whose file-local names clash with a neighbour's sets SKIP_UNITY_BUILD_INCLUSION.
option(OB_UNITY "Compile the libraries in batches (unity build)" OFF)
set(OB_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")
# Files whose file-local helpers share a name with a neighbour's compile on
# their own: these, and every file of the vendor drivers' folders, which
# repeat each other's small helpers (has_prop, scratch, ...).
set(OB_UNITY_SKIP cameratransport_pd_transport.cpp image_photoname.cpp)
set(OB_UNITY_SKIP_FOLDERS canon fujifilm nikon sigma sony)
function(ob_unity target)
  if(NOT OB_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${OB_UNITY_BATCH})
  get_target_property(sources ${target} SOURCES)
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME)
    get_filename_component(folder ${src} DIRECTORY)
    get_filename_component(folder ${folder} NAME)
    if(name IN_LIST OB_UNITY_SKIP OR folder IN_LIST OB_UNITY_SKIP_FOLDERS)
      set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# ob_test_compile_options(<target>)
# A test's own code is optimised lightly: it compiles in well under half the time
# of -O2, and the code under test keeps its libraries' optimisation. Under
# AddressSanitizer it is not optimised at all, and it carries no fuzzing coverage
# (only the libraries the fuzzers steer through need it): instrumented code
# compiles two to three times faster so, and the libraries stay as they are.
function(ob_test_compile_options target)
  if(OB_SANITIZE MATCHES "address")
    target_compile_options(${target} PRIVATE -O0)
    if(OB_SANITIZE MATCHES "fuzzer-no-link")
      target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
  else()
    target_compile_options(${target} PRIVATE -Og)
  endif()
endfunction()

# ob_add_tests(<module> LINKS <libs>... [ENV <var=value>...] [PCH <header>])
# One test program per tests/<module>/test_*.cpp, each a ctest of the same name.
# GoogleTest, the default PCH, is precompiled once for the whole build: by the
# first program of the first folder (core, which links the fewest libraries),
# and every other program reuses it. A folder's own PCH is precompiled by its
# first program and reused by the others. Sharing one precompiled header needs
# the same compile flags and the owner's definitions: a definition the owner
# lacks is allowed, one the user lacks is not (gcc then parses the header again).
# So every program that shares GoogleTest's compiles position-independent, as
# those that link Qt must (Qt asks for it).
function(ob_add_tests module)
  cmake_parse_arguments(ARG "" "PCH" "LINKS;ENV" ${ARGN})
  set(shared_pch FALSE)
  set(pch_owner "")
  if(NOT ARG_PCH)
    set(ARG_PCH ${CMAKE_SOURCE_DIR}/cmake/ob_test_pch.h)
    set(shared_pch TRUE)
    get_property(pch_owner GLOBAL PROPERTY OB_TEST_PCH_OWNER)
  endif()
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
    ob_test_compile_options(${exe})
    target_link_libraries(${exe} PRIVATE ob_testsupport ${ARG_LINKS})
    if(shared_pch)
      target_compile_options(${exe} PRIVATE -fPIC)
    endif()
    if(pch_owner)
      target_precompile_headers(${exe} REUSE_FROM ${pch_owner})
    else()
      target_precompile_headers(${exe} PRIVATE ${ARG_PCH})
      set(pch_owner ${exe})
      if(shared_pch)
        set_property(GLOBAL PROPERTY OB_TEST_PCH_OWNER ${exe})
      endif()
    endif()
    add_test(NAME ${exe} COMMAND ${exe})
    set_tests_properties(${exe} PROPERTIES TIMEOUT 600
      ENVIRONMENT "OB_SOURCE_DIR=${CMAKE_SOURCE_DIR};OB_BINARY_DIR=${CMAKE_BINARY_DIR};${ARG_ENV}")
  endforeach()
endfunction()

# ob_qt_precompile(<target>)
# The widget headers in cmake/ob_qt_pch.h become ob_gui's precompiled header: a
# Qt library of many sources parses them once. The window tests, tools and
# benchmarks that link ob_gui reuse that one header instead of each compiling
# its own (they compile with ob_gui's flags and definitions, adding only their
# own, as reusing a precompiled header needs).
function(ob_qt_precompile target)
  if(target STREQUAL "ob_gui")
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/ob_qt_pch.h)
  else()
    target_precompile_headers(${target} REUSE_FROM ob_gui)
  endif()
endfunction()
