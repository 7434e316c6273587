# Shared build rules: warnings, sanitizers, and the rule that the core links no Qt.

set_property(GLOBAL PROPERTY FINOVAR_CORE_TARGETS "")

function(finovar_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
  # GCC 12 reports false -Wrestrict overlaps inside std::string (a known compiler defect).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(FINOVAR_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# In the fuzz build every library carries libFuzzer's coverage counters and comparison
# hooks: the search sees inside the readers a target calls, not only the target's own few
# lines. What links a library gets the hooks' default runtime with it.
function(finovar_fuzz_coverage target)
  if(FINOVAR_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    target_link_options(${target} PUBLIC -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# A core library: no Qt anywhere in its link closure (checked at configure end).
function(finovar_core_library target)
  add_library(${target} ${ARGN})
  finovar_target_options(${target})
  finovar_fuzz_coverage(${target})
  set_property(GLOBAL APPEND PROPERTY FINOVAR_CORE_TARGETS ${target})
endfunction()

# A shared library that the program loads at run time (LoadLibraryA). Only what the sources
# mark FINOVAR_EXPORT leaves it, and it carries no unique symbols, which would pin it in
# memory after the last FreeLibrary. The host file is lib<target>.so in the program folder.
function(finovar_loadable_library target)
  add_library(${target} SHARED ${ARGN})
  finovar_target_options(${target})
  finovar_fuzz_coverage(${target})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
  if(NOT FINOVAR_SANITIZE AND NOT FINOVAR_FUZZ)
    # Everything it needs resolves at link time: nothing of the calling program.
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
  set_property(GLOBAL APPEND PROPERTY FINOVAR_CORE_TARGETS ${target})
endfunction()

# A user-interface library (Qt allowed).
function(finovar_ui_library target)
  add_library(${target} ${ARGN})
  finovar_target_options(${target})
  finovar_fuzz_coverage(${target})
endfunction()

function(finovar_executable target)
  add_executable(${target} ${ARGN})
  finovar_target_options(${target})
endfunction()

# A GoogleTest executable registered with CTest, one test per case.
function(finovar_test target)
  add_executable(${target} ${ARGN})
  finovar_target_options(${target})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  # Every case runs under "cmake -E env" with these variables: a list given to the
  # discovery's PROPERTIES reaches ctest split into separate arguments, so an ENVIRONMENT
  # property there would keep only its first variable.
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;QT_QPA_PLATFORM=offscreen;FINOVAR_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;FINOVAR_BUILD_DIR=${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()

# A libFuzzer target; also registered as a short CTest run when fuzzing is on.
function(finovar_fuzzer target seconds)
  if(NOT FINOVAR_FUZZ)
    return()
  endif()
  add_executable(${target} ${ARGN})
  finovar_target_options(${target})
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  # The run's corpus is in the build tree and starts from the seeds kept with the sources
  # (tests/fuzz/corpus/<target>), copied in whenever they change; the run adds what it finds
  # there and never writes into the source tree.
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${target}_corpus)
  set(seeds ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${target})
  if(NOT IS_DIRECTORY ${seeds})
    message(FATAL_ERROR "The fuzz target ${target} has no seeds in ${seeds}")
  endif()
  file(MAKE_DIRECTORY ${corpus})
  file(GLOB seed_files CONFIGURE_DEPENDS ${seeds}/*)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_seeds.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${seeds} ${corpus}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${seed_files}
    COMMENT "Copying the seeds of ${target}")
  add_custom_target(${target}_seeds DEPENDS ${stamp})
  add_dependencies(${target} ${target}_seeds)
  add_test(NAME fuzz.${target}
    COMMAND ${target} -max_total_time=${seconds} -timeout=10 -rss_limit_mb=2048
            -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/${target}- ${corpus})
  set_tests_properties(fuzz.${target} PROPERTIES LABELS fuzz)
endfunction()

function(_finovar_collect_links target out visited)
  set(result "")
  if(NOT TARGET ${target})
    set(${out} "${target}" PARENT_SCOPE)
    return()
  endif()
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  list(FIND ${visited} ${target} seen)
  if(NOT seen EQUAL -1)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  list(APPEND ${visited} ${target})
  set(${visited} ${${visited}} PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  set(props INTERFACE_LINK_LIBRARIES)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    list(APPEND props LINK_LIBRARIES)
  endif()
  foreach(prop ${props})
    get_target_property(libs ${target} ${prop})
    if(libs)
      foreach(lib ${libs})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        list(APPEND result ${lib})
        _finovar_collect_links(${lib} sub ${visited})
        set(${visited} ${${visited}} PARENT_SCOPE)
        list(APPEND result ${sub})
      endforeach()
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Fails the configure step when a core target reaches Qt through its links.
function(finovar_check_core_targets)
  get_property(targets GLOBAL PROPERTY FINOVAR_CORE_TARGETS)
  foreach(t ${targets})
    set(visited "")
    _finovar_collect_links(${t} links visited)
    foreach(l ${links})
      if(l MATCHES "^Qt[0-9]*::" OR l MATCHES "libQt")
        message(FATAL_ERROR "Core target ${t} links ${l}: the core must not use Qt")
      endif()
    endforeach()
  endforeach()
endfunction()

# Fails the configure step, and later the build, when an include runs against the layers
# (cmake/Layers.cmake) or a core folder includes Qt.
function(finovar_check_layers)
  set(script ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${script}
    RESULT_VARIABLE status ERROR_VARIABLE problems)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${problems}")
  endif()
  include(${PROJECT_SOURCE_DIR}/cmake/Layers.cmake)
  set(globs "")
  foreach(layer ${FINOVAR_CORE_LAYERS} ${FINOVAR_INTERFACE_LAYERS})
    list(APPEND globs ${PROJECT_SOURCE_DIR}/${layer}/*.h ${PROJECT_SOURCE_DIR}/${layer}/*.cpp)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  set(stamp ${CMAKE_BINARY_DIR}/layers-checked.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp} -P ${script}
    DEPENDS ${sources} ${script} ${PROJECT_SOURCE_DIR}/cmake/Layers.cmake
    COMMENT "Checking the direction of includes")
  add_custom_target(finovar_layers ALL DEPENDS ${stamp})
endfunction()
