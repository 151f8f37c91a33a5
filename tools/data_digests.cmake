# Writes the digest manifest of the game's text data files: one line
# "<md5>  <name>" for every *.qvd.gm under SOURCE (names relative to it, in
# sorted order), into OUT. The file is replaced only when its text changes.
#   cmake -DSOURCE=<asset folder> -DOUT=<manifest> -P data_digests.cmake
if(NOT SOURCE OR NOT OUT)
  message(FATAL_ERROR "data_digests.cmake: SOURCE and OUT are needed")
endif()
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.qvd.gm)
list(SORT files)
set(text "")
foreach(f IN LISTS files)
  file(MD5 ${SOURCE}/${f} digest)
  string(TOLOWER ${digest} digest)
  string(APPEND text "${digest}  ${f}\n")
endforeach()
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT}.tmp "${text}")
  file(RENAME ${OUT}.tmp ${OUT})
endif()
