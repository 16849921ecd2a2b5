# One library target per source folder: lumora_<folder>, built from every .cpp below it.
# Usage: lumora_folder(stage PUBLIC lumora_base PRIVATE SDL2::SDL2)
function(lumora_folder name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    add_library(lumora_${name} INTERFACE)
    target_include_directories(lumora_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(lumora_${name} INTERFACE ${ARG_PUBLIC})
    return()
  endif()
  add_library(lumora_${name} STATIC ${sources})
  target_include_directories(lumora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lumora_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

find_file(LUMORA_GL_DRIVER swrast_dri.so PATHS /usr/lib/x86_64-linux-gnu/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)

# One test program per folder: tests/<folder>/*.cpp linked with GoogleTest, in unity batches.
# SHARDS n runs the program as n ctest entries, each with its share of the tests (GoogleTest's
# GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX), so that ctest -j spreads a long program over several
# cores; the entries are named <folder>.1 to <folder>.n.
function(lumora_tests name)
  cmake_parse_arguments(ARG "" "SHARDS" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  add_dependencies(lumora-tests test_${name})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Test sources are short and read the same large headers (reading and checking them is over half of a
  # batch at -Og), so a batch of thirty-two pays.
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                                                UNITY_BUILD_BATCH_SIZE 32)
  lumora_test_code_options(test_${name})
  set(environment "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  if(LUMORA_SANITIZE)
    # The software GL driver is unloaded before the leak check runs, so its own leaks would have no
    # module name to suppress; preloading it keeps it mapped until the end.
    list(APPEND environment "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/check/lsan.supp:print_suppressions=0")
    if(LUMORA_GL_DRIVER)
      list(APPEND environment "LD_PRELOAD=${LUMORA_GL_DRIVER}" "ASAN_OPTIONS=verify_asan_link_order=0")
    endif()
  endif()
  if(LUMORA_TSAN)
    list(APPEND environment "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/check/tsan.supp:second_deadlock_stack=1")
  endif()
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND test_${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  foreach(shard RANGE 1 ${ARG_SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${name}.${shard} COMMAND test_${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    # Sharded programs are the long ones: a higher cost makes a cold ctest -j start them first.
    set_tests_properties(${name}.${shard} PROPERTIES
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}" COST 100)
  endforeach()
endfunction()

# The test programs and the support code only they link are not measured for speed: -Og and line
# tables only compile them in under half the time of the release flags (-O2 -g).
# The game's libraries, the tools and the benchmarks keep the build type's own flags.
function(lumora_test_code_options target)
  target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo>:-Og;-g1>")
endfunction()

# Links folder libraries whole, so that the component and verb registrations in their
# sources are kept even when nothing else refers to them.
function(lumora_link target)
  foreach(lib ${ARGN})
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      target_link_libraries(${target} PRIVATE ${lib})  # nothing of its own to keep
      continue()
    endif()
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    # The library also arrives plainly through other libraries' links; whole wins there too.
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${lib} WHOLE_ARCHIVE)
  endforeach()
endfunction()
