# Collects the sources under the given folders. New files are picked up by the next build.
function(velk_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

set(VELK_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${VELK_EMPTY_SOURCE} CONTENT "\n")

# A target that only holds a precompiled header for others to reuse.
function(velk_precompiled name)
    add_library(${name} OBJECT ${VELK_EMPTY_SOURCE})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/Precompiled.h ${ARGN})
endfunction()

function(velk_use_precompiled target holder)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM ${holder})
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# velk_library(name sources...) and velk_executable(name sources...)
function(velk_library name)
    add_library(${name} SHARED ${VELK_EMPTY_SOURCE} ${ARGN})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME velk-${name})
    velk_use_precompiled(${name} precompiled)
endfunction()

# velk_layer(name sources...): one of the game's layers, engine, framework, services and game, which others link by its
# name. Each is a shared library of its own that links only against those below it, so that a change relinks one layer
# and a layer that calls one above fails its link. With VELK_ONE_LIBRARY the four are compiled alike and linked into one
# shared library, libvelk.so, for playing and measuring: its calls from one layer into another bind directly, as calls
# within a layer do, and its code can be laid out and optimised as one.
function(velk_layer name)
    if(VELK_ONE_LIBRARY)
        if(NOT TARGET layers)
            add_library(layers SHARED ${VELK_EMPTY_SOURCE})
            set_target_properties(layers PROPERTIES OUTPUT_NAME velk)
            if(VELK_FUNCTION_ORDER)
                # lld lays the code out function by function in the order that scripts/order-functions writes.
                set(order ${PROJECT_SOURCE_DIR}/cmake/function-order.txt)
                target_link_options(layers PRIVATE
                    -fuse-ld=lld -Wl,--symbol-ordering-file=${order} -Wl,--no-warn-symbol-ordering)
                set_property(TARGET layers APPEND PROPERTY LINK_DEPENDS ${order})
            endif()
        endif()
        add_library(${name}-objects OBJECT ${ARGN})
        velk_use_precompiled(${name}-objects precompiled)
        if(VELK_FUNCTION_ORDER)
            target_compile_options(${name}-objects PRIVATE -ffunction-sections)
        endif()
        target_link_libraries(layers PRIVATE ${name}-objects)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE layers)
    else()
        velk_library(${name} ${ARGN})
    endif()
endfunction()

# velk_layer_link(name [PUBLIC items...] [PRIVATE items...]): what a layer links, as target_link_libraries takes it.
function(velk_layer_link name)
    if(NOT VELK_ONE_LIBRARY)
        target_link_libraries(${name} ${ARGN})
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 link "" "" "PUBLIC;PRIVATE")
    # The layers below come with the one library itself.
    list(REMOVE_ITEM link_PUBLIC engine framework services game)
    target_link_libraries(${name}-objects PUBLIC ${link_PUBLIC} PRIVATE ${link_PRIVATE})
    target_link_libraries(${name} INTERFACE ${link_PUBLIC})
endfunction()

function(velk_executable name)
    add_executable(${name} ${ARGN})
    velk_use_precompiled(${name} precompiled)
endfunction()

# The area of a test or benchmark source is its folder, cut to two levels: "net", "engine/ui".
function(velk_area_of result source)
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    get_filename_component(folder ${relative} DIRECTORY)
    string(REGEX MATCH "^[^/]+(/[^/]+)?" area ${folder})
    set(${result} ${area} PARENT_SCOPE)
endfunction()

# The lowest library that holds an area: engine, framework, services or game.
function(velk_layer_of result area)
    string(REGEX MATCH "^(engine|framework)" layer ${area})
    if(NOT layer AND area MATCHES "^(text|data|net|assets|platform)(/|$)")
        set(layer services)
    elseif(NOT layer)
        set(layer game)
    endif()
    set(${result} ${layer} PARENT_SCOPE)
endfunction()

# Makes one executable per area from the sources, named "<prefix>-engine-ui", and lists the areas in `result`.
# "<prefix>s" builds them all; "<prefix>s-engine" and "<prefix>s-engine-ui" build those at or below that folder.
function(velk_area_executables result prefix)
    add_custom_target(${prefix}s)
    set(areas)
    foreach(source ${ARGN})
        velk_area_of(area ${source})
        string(REPLACE "/" "-" name ${area})
        if(NOT area IN_LIST areas)
            list(APPEND areas ${area})
            add_executable(${prefix}-${name} EXCLUDE_FROM_ALL)
            add_dependencies(${prefix}s ${prefix}-${name})
            string(REGEX MATCH "^[^/]+" top ${area})
            foreach(group ${prefix}s-${top} ${prefix}s-${name})
                if(NOT TARGET ${group})
                    add_custom_target(${group})
                endif()
                add_dependencies(${group} ${prefix}-${name})
            endforeach()
        endif()
        target_sources(${prefix}-${name} PRIVATE ${source})
    endforeach()
    set(${result} ${areas} PARENT_SCOPE)
endfunction()
