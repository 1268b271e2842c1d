# Who may include whom, read from the includes themselves however they are
# written ("core/x.h", "../x.h", "x.h" beside the file, <core/x.h>):
#   - the layers go one way: app -> controller -> facade -> core; the core
#     includes no Qt header, and no layer includes one above it;
#   - the controller's rooms, lowest first: a file may include headers of its
#     own room and of rooms listed before it, never after it, so no two rooms
#     lean on each other (docs/ARCHITECTURE.md draws the same order);
#   - no file of the controller stands outside a room.
# Run as: cmake -DSOURCE_DIR=<checkout> -P include_rules.cmake
set(layers core facade controller app)
set(rooms common bench photos workbench map setup startup files teacher pictures dispatch)

get_filename_component(source_dir "${SOURCE_DIR}" ABSOLUTE)
set(src "${source_dir}/src")
set(broken 0)

# One broken rule, on a line of its own (a message of CMake's would be
# wrapped and the test's expected words cut in two).
macro(broken_rule text)
    message(NOTICE "${text}")
    math(EXPR broken "${broken} + 1")
endmacro()

# The layer and room of a file of the checkout ("" when it is in none).
function(place_of path out_layer out_room)
    set(layer "")
    set(room "")
    file(RELATIVE_PATH relative "${source_dir}" "${path}")
    if(relative MATCHES "^src/([a-z_]+)/([a-z_]+)/")
        set(layer "${CMAKE_MATCH_1}")
        set(room "${CMAKE_MATCH_2}")
    elseif(relative MATCHES "^src/([a-z_]+)/")
        set(layer "${CMAKE_MATCH_1}")
    elseif(relative MATCHES "^app/")
        set(layer app)
    endif()
    set(${out_layer} "${layer}" PARENT_SCOPE)
    set(${out_room} "${room}" PARENT_SCOPE)
endfunction()

# The file an include names: beside the including file first, then from
# src/; "" for a header of the system or of a library.
function(resolve include_text from_dir quoted out)
    set(found "")
    if(quoted AND EXISTS "${from_dir}/${include_text}")
        get_filename_component(found "${from_dir}/${include_text}" ABSOLUTE)
    elseif(EXISTS "${src}/${include_text}")
        get_filename_component(found "${src}/${include_text}" ABSOLUTE)
    endif()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(GLOB loose LIST_DIRECTORIES false "${src}/controller/*.cpp" "${src}/controller/*.h")
if(loose)
    broken_rule("files of the controller outside every room: ${loose}")
endif()

file(GLOB_RECURSE sources "${src}/*.cpp" "${src}/*.h" "${source_dir}/app/*.cpp" "${source_dir}/app/*.h")
foreach(source IN LISTS sources)
    place_of("${source}" layer room)
    list(FIND layers "${layer}" layer_rank)
    set(room_rank -1)
    if(layer STREQUAL "controller")
        list(FIND rooms "${room}" room_rank)
        if(room_rank EQUAL -1)
            broken_rule("${source}: room ${room} is not in the order")
        endif()
    endif()
    get_filename_component(dir "${source}" DIRECTORY)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"].*" "\\1;\\2" parts "${line}")
        list(GET parts 0 mark)
        list(GET parts 1 named)
        if(layer STREQUAL "core" AND named MATCHES "^(Q|qt|Qt)")
            broken_rule("${source} (the core) includes Qt: ${line}")
            continue()
        endif()
        set(quoted FALSE)
        if(mark STREQUAL "\"")
            set(quoted TRUE)
        endif()
        resolve("${named}" "${dir}" ${quoted} target)
        if(target STREQUAL "")
            continue()
        endif()
        place_of("${target}" target_layer target_room)
        list(FIND layers "${target_layer}" target_layer_rank)
        if(target_layer_rank GREATER layer_rank)
            broken_rule("${source} (${layer}) includes ${target_layer}, a layer above it: ${line}")
        elseif(layer STREQUAL "controller" AND target_layer STREQUAL "controller")
            list(FIND rooms "${target_room}" target_room_rank)
            if(target_room_rank EQUAL -1 OR target_room_rank GREATER room_rank)
                broken_rule("${source} (room ${room}) includes ${target_room}, a room above it: ${line}")
            endif()
        endif()
    endforeach()
endforeach()
if(broken GREATER 0)
    message(FATAL_ERROR "${broken} include rules broken")
endif()
