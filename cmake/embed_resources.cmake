# Turns text files into one C++ source that serves them by name, so the
# Qt-free core carries its texts without reading files at run time.
# Called as: cmake -DOUTPUT=out.cpp -DINPUTS="a;b" -DBASE=dir -P embed_resources.cmake
file(WRITE "${OUTPUT}.tmp" "// Generated from resources/: do not edit.\n#include \"embedded_resource.h\"\n\n#include <array>\n#include <utility>\n\nnamespace bandex {\nnamespace {\n")
set(index 0)
set(entries "")
foreach(input IN LISTS INPUTS)
    file(RELATIVE_PATH name "${BASE}" "${input}")
    file(READ "${input}" hex HEX)
    string(LENGTH "${hex}" hexlen)
    math(EXPR bytes "${hexlen} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${hex}")
    file(APPEND "${OUTPUT}.tmp" "constexpr char kData${index}[] = {${body} 0};\n")
    string(APPEND entries "    std::pair<std::string_view, std::string_view>{\"${name}\", std::string_view(kData${index}, ${bytes})},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(APPEND "${OUTPUT}.tmp" "constexpr std::array<std::pair<std::string_view, std::string_view>, ${index}> kEntries{{\n${entries}}};\n} // namespace\n\nstd::string_view EmbeddedResource(std::string_view name)\n{\n    for (const auto& [key, data] : kEntries)\n        if (key == name) return data;\n    return {};\n}\n\n} // namespace bandex\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
