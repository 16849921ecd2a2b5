# Compiler settings shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# Unity builds include sources into one file, where anonymous-namespace members would warn.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(LUMORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(LUMORA_SANITIZE=1)
  # Line tables are all a sanitizer report needs; full debug info makes each test program near a gigabyte.
  add_compile_options(-g1)
  # The checks' data is pointers by the million; a position-independent program keeps a relocation for
  # each, a third of its size.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

if(LUMORA_TSAN)
  if(LUMORA_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer cannot share a build with AddressSanitizer")
  endif()
  # -O1: the checks slow every memory access, and the tests run the decoders over whole images.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1 -g1)
  add_link_options(-fsanitize=thread)
  add_compile_definitions(LUMORA_TSAN=1)
endif()

# Line tables only in the release build: backtraces and profiles keep their files and lines, and the
# compiler spends a sixth less time without the variables' locations. The optimisation is the build type's.
add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)

# The engine's deal must come out the same to the last draw on every build: no fused multiply-add.
add_compile_options(-ffp-contract=off)

# Plain and warning logs of the framework's Debug exist only with this switch; errors always do.
option(LUMORA_LOG_ENABLE "Keep the framework's plain and warning logs (QZ_LOG_ENABLE)" ON)
if(LUMORA_LOG_ENABLE)
  add_compile_definitions(QZ_LOG_ENABLE=1)
endif()
