# Language, warnings, sanitizers, and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()

# Debian 12's mold sometimes misplaces the read-only part of a sanitized program, which then cannot start, so those
# are linked by the system's linker.
find_program(MOLD mold)
if(MOLD AND NOT FRELLOW_SANITIZERS)
    add_link_options(-fuse-ld=mold)
endif()

# Designated initializers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside the standard library's own strings and optionals when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

# What every target of the game links to get its include root and its sanitizers.
add_library(frellow_options INTERFACE)
target_include_directories(frellow_options INTERFACE "${PROJECT_SOURCE_DIR}/src")
if(FRELLOW_SANITIZERS)
    target_compile_options(frellow_options INTERFACE
        -fsanitize=${FRELLOW_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(frellow_options INTERFACE -fsanitize=${FRELLOW_SANITIZERS})
endif()
