# Helpers shared by every folder's CMakeLists.

# Warnings are errors on our own targets.
function(vamoru_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
endfunction()

# One library per folder: every .cpp of the folder, public include root at the repository top so that
# includes read "platform/data/DataSet.h".
function(vamoru_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM _srcs ${CMAKE_CURRENT_SOURCE_DIR}/${_ex})
  endforeach()
  list(FILTER _srcs INCLUDE REGEX "\\.cpp$")
  if(NOT _srcs)
    # A folder whose sources have not landed yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  file(GLOB _hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_srcs} ${_hdrs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE VAMORU_VERSION="${PROJECT_VERSION}")
  vamoru_warnings(${name})
endfunction()

# One test program per test folder: every *_test.cpp in it, run by CTest from the build folder. SHARDS N
# runs a long program as N CTest entries, each one GoogleTest shard, so they run side by side and each stays
# well inside the time limit.
function(vamoru_test_folder name)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    FIXTURES_DIR="${PROJECT_SOURCE_DIR}/../shared/fixtures"
    TEST_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  vamoru_warnings(${name})
  set(_env "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1")
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 900)
    return()
  endif()
  math(EXPR _last "${ARG_SHARDS} - 1")
  foreach(_i RANGE ${_last})
    math(EXPR _n "${_i} + 1")
    add_test(NAME ${name}_${_n}of${ARG_SHARDS} COMMAND ${name})
    set_tests_properties(${name}_${_n}of${ARG_SHARDS} PROPERTIES
      ENVIRONMENT "${_env};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${_i}"
      TIMEOUT 900)
  endforeach()
endfunction()
