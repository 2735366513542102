# cmake -DSOURCES=src -P CheckIncludes.cmake
# Fails on an include under SOURCES that climbs with ".." or starts at "/":
# either reaches headers past the layers' include roots.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE files ${SOURCES}/*.h ${SOURCES}/*.cpp)
set(found "")
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    if(line MATCHES "[<\"]([^>\"]*)[>\"]")
      set(name ${CMAKE_MATCH_1})
      if(name MATCHES "^/" OR name MATCHES "(^|/)\\.\\.(/|$)")
        string(APPEND found "\n${file}: ${line}")
      endif()
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Spell these includes from a layer's root, with no \"..\" and no leading \"/\":${found}")
endif()
