# The controller's rooms, lowest first: a file may include headers of its own
# room and of rooms listed before it, never after it, so no two rooms lean on
# each other. docs/ARCHITECTURE.md draws the same order.
# Run as: cmake -DSOURCE_DIR=<checkout> -P room_order.cmake
set(rooms common bench photos workbench map setup startup files teacher pictures dispatch)

get_filename_component(source_dir "${SOURCE_DIR}" ABSOLUTE)
set(controller "${source_dir}/src/controller")
file(GLOB loose LIST_DIRECTORIES false "${controller}/*.cpp" "${controller}/*.h")
if(loose)
    message(SEND_ERROR "files outside every room: ${loose}")
endif()
file(GLOB_RECURSE sources RELATIVE "${controller}" "${controller}/*.cpp" "${controller}/*.h")
foreach(source IN LISTS sources)
    string(REGEX REPLACE "/.*" "" room "${source}")
    list(FIND rooms "${room}" rank)
    if(rank EQUAL -1)
        message(SEND_ERROR "${source}: room ${room} is not in the order")
        continue()
    endif()
    file(STRINGS "${controller}/${source}" includes REGEX "^#include \"controller/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"controller/([a-z_]+)/.*" "\\1" target "${line}")
        list(FIND rooms "${target}" target_rank)
        if(target_rank EQUAL -1 OR target_rank GREATER rank)
            message(SEND_ERROR "${source} (room ${room}) includes ${target}, a room above it: ${line}")
        endif()
    endforeach()
endforeach()
