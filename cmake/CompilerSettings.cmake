# Every compiler setting of the project lives here.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# The optimised build with line tables only (-g1): enough for a backtrace and a profile, and a build that takes
# a fifth less than with full debug information.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")

if(ZAV_SANITIZE)
  # Line tables only (-g1): the reports name file and line, and the build takes a fifth less.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -g1)
  add_link_options(-fsanitize=address,undefined)
  # The test programs are linked at a fixed address: every check site of UBSan keeps the address of its source
  # location, two million of them in an unoptimised test program, which a position-independent program would
  # relocate at every start (half a second of each of the several hundred test processes).
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -no-pie")
  # Text tables move their buffer on every write, so that a view held across a write is caught.
  add_compile_definitions(ZAV_TEXT_TABLE_CHECKS)
endif()

# The fuzz build: every library with the fuzzer's coverage and the sanitizers; fuzz/ links the fuzzer itself.
if(ZAV_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined -g1)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(ZAV_TEXT_TABLE_CHECKS)
  # Code that gives the fuzzer no guidance is compiled without coverage feedback (fuzz/coverage_ignorelist.txt).
  # The flag names a copy of the list whose name holds the list's digest, so that a changed list compiles anew
  # also through a compiler cache (which reads the flags, not the list).
  set(ZAV_COVERAGE_IGNORELIST ${PROJECT_SOURCE_DIR}/fuzz/coverage_ignorelist.txt)
  file(MD5 ${ZAV_COVERAGE_IGNORELIST} ZAV_COVERAGE_IGNORELIST_DIGEST)
  set(ZAV_COVERAGE_IGNORELIST_COPY ${CMAKE_BINARY_DIR}/coverage-ignorelist-${ZAV_COVERAGE_IGNORELIST_DIGEST}.txt)
  configure_file(${ZAV_COVERAGE_IGNORELIST} ${ZAV_COVERAGE_IGNORELIST_COPY} COPYONLY)
  add_compile_options(-fsanitize-coverage-ignorelist=${ZAV_COVERAGE_IGNORELIST_COPY})
endif()

# Adds the warning-free settings to a target; kept as a function so tools and tests share it.
function(zav_target target)
  target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()

# The core libraries that the tests drive hardest. In the sanitizer build they are compiled with -O1 (the
# sanitizers' own advice): unoptimised, the calls of the standard library's smallest helpers made the sweeps over
# whole project files ten times slower than the sanitizers themselves; every check stays in.
function(zav_library target)
  zav_target(${target})
  if(ZAV_SANITIZE)
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()

# A test program's own sources are compiled without optimisation in every configuration: optimising thousands of
# assertion macros took half of their build and gains nothing at run time, where the libraries under test (with
# their configuration's flags) do the work. Unoptimised, they are also easier to step through.
function(zav_test_program target)
  zav_target(${target})
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# The window library and the test programs are compiled as unity builds: their files include the same heavy
# headers (Qt Widgets, GoogleTest, the model), and parsing them once for a batch of files instead of once a file
# takes most of their build time away. Names private to a file are kept unique within each of these targets, so
# that any batching compiles.
option(ZAV_UNITY_BUILD "Compile the window library and the test programs in batches of files" ON)
set(ZAV_UNITY_BATCH_SIZE 8 CACHE STRING "Files per batch of a unity build (0: the whole target in one)")
function(zav_unity target)
  if(ZAV_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZAV_UNITY_BATCH_SIZE})
    # A batch includes its files into one, so GCC takes a fixture of a file's anonymous namespace, used by the
    # tests of that same file, for a type of another file.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
