if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Velk needs clang 19 or later; found ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}. "
        "g++ 12 destroys temporaries in co_await expressions twice. Use scripts/play or `cmake --preset dev`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

add_compile_options(
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -Wno-overloaded-virtual
    -Wno-deprecated-declarations # libstdc++ 12 warns about its own std::stable_sort
    -ffp-contract=off # the rules rely on exact float results
    -fPIC -fno-semantic-interposition
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
    "SHELL:-Xclang -fno-pch-timestamp")

# Classes register themselves when their library loads, so a library is linked even if no symbol of it is used.
add_link_options(-fuse-ld=mold -Wl,--no-as-needed)
# Nothing replaces a library's functions from outside, so a call within a library binds there, directly, rather than
# through the procedure linkage table: the game's own calls cost a jump less and the frame's hot code stays together.
add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-Wl,-Bsymbolic-functions>)
# A library may not leave a symbol undefined: a member declared and called but never written fails the link, not the
# first run that reaches it. The sanitizer runtimes are only linked into executables, so this holds without them.
if(NOT VELK_SANITIZE)
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-Wl,-z,defs>)
endif()

if(VELK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
add_compile_definitions(VELK_LOGGING=$<BOOL:${VELK_LOGGING}>)
if(NOT VELK_LOGGING)
    # Without the framework's whole log, its warnings and errors stay compiled in: they go to the client's log file.
    add_compile_definitions(NIVORA_LOG_WARNING_OR_HIGHER)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
