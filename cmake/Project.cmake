# Shared build settings and helpers for the project's targets.

set(CASINO_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CASINO_WERROR)
  list(APPEND CASINO_WARNINGS -Werror)
endif()

if(CASINO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

find_package(Threads REQUIRED)

# casino_library(<target> [DIR <dir>] [DEPS <targets>...])
# A static library made of every source file below DIR (default: the current
# folder), except those in DIR's devtools/ folder (see casino_devtools). New
# files join the target without editing any list.
function(casino_library target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${ARG_DIR}/*.h)
  foreach(file IN LISTS sources headers)
    string(FIND "${file}" "${ARG_DIR}/devtools/" at)
    if(at EQUAL 0)
      list(REMOVE_ITEM sources "${file}")
      list(REMOVE_ITEM headers "${file}")
    endif()
  endforeach()
  if(NOT sources)
    # Headers only (or a folder just begun): an interface library.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources} ${headers})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${CASINO_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# casino_devtools(<target>)
# The table designers' developer tools of a game: every source in the game
# folder's devtools/ folder, as the library <target>_devtools on top of the
# game's library. The tests always build and test it (CASINO_TESTS); the app
# links it and binds the tools into the scene only with CASINO_DEV_TOOLS, so a
# release scene carries none of them.
function(casino_devtools target)
  if(NOT (CASINO_TESTS OR CASINO_DEV_TOOLS))
    return()
  endif()
  casino_library(${target}_devtools DIR ${CMAKE_CURRENT_SOURCE_DIR}/devtools DEPS ${target})
endfunction()

# casino_test(<target> DIR <dir> DEPS <targets>...)
# One GoogleTest binary made of every test source below DIR.
function(casino_test target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${CASINO_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} test_support GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE CASINO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS ${target})
endfunction()
