# Helpers that give every target of the project the same warnings and sanitizer flags.

set(BORAVIN_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
# GCC 12 at -O3 reports string concatenations such as "k" + std::to_string(n) as overlapping copies
# (GCC bug 105329): a false -Wrestrict that would otherwise fail every Release build on Debian 12.
# It also reports the string of a std::variant<std::string, int> made in place and destroyed at
# once (a LessonKey temporary) as maybe used uninitialized; at -O3 only, so the other builds keep
# that warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND BORAVIN_WARNINGS -Wno-restrict $<$<CONFIG:Release>:-Wno-maybe-uninitialized>)
endif()
# Warnings are errors in the project's own builds; a packager's build with a newer compiler must
# not fail on a warning that compiler has just learnt.
if(BORAVIN_WERROR)
  list(APPEND BORAVIN_WARNINGS -Werror)
endif()

function(boravin_flags target)
  target_compile_options(${target} PRIVATE ${BORAVIN_WARNINGS})
  if(BORAVIN_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(BORAVIN_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# A core library: never sees GTK, GLib or gtkmm.
function(boravin_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  boravin_flags(${name})
endfunction()

# A GoogleTest binary registered with ctest; LABELS go on every test it holds, and so does
# FIXTURES (the ctest fixtures its tests require).
function(boravin_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;FIXTURES" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/test_main.cpp)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    BORAVIN_CORPUS_DIR="${BORAVIN_CORPUS_DIR}"
    BORAVIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  boravin_flags(${name})
  set(labels core)
  if(T_LABELS)
    set(labels ${T_LABELS})
  endif()
  set(properties LABELS "${labels}")
  if(T_FIXTURES)
    list(APPEND properties FIXTURES_REQUIRED "${T_FIXTURES}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# The build tree's program folder: the programs with their data beside them, as installed.
set(BORAVIN_PROGRAM_DIR "${PROJECT_BINARY_DIR}/program")

# A program that lives in the program folder and finds its data there.
function(boravin_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${BORAVIN_PROGRAM_DIR}")
  add_dependencies(${target} boravin_program_data)
  install(TARGETS ${target} RUNTIME DESTINATION "${BORAVIN_INSTALL_PROGRAM_DIR}")
endfunction()
