# cmake -DFOLDER=... -DOUTPUT=... -P EmbedSounds.cmake
# Writes the source file behind app/audio/EmbeddedSounds.hpp, with the bytes of every MP3 file of the folder.

set(arrays "")
set(entries "")
file(GLOB files "${FOLDER}/*.mp3")
foreach(file IN LISTS files)
    cmake_path(GET file STEM name)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE ".." "0x\\0," bytes "${hex}")
    string(APPEND arrays "const std::uint8_t ${name}_mp3[] = {${bytes}};\n")
    string(APPEND entries "        {\"${name}\", ${name}_mp3},\n")
endforeach()

file(WRITE "${OUTPUT}" "// Written by cmake/EmbedSounds.cmake.
#include \"app/audio/EmbeddedSounds.hpp\"

#include <map>

${arrays}
pm::ByteSpan pm::embeddedSound(std::string_view name) {
    static const std::map<std::string_view, ByteSpan> sounds = {
${entries}    };
    return sounds.at(name);
}
")
