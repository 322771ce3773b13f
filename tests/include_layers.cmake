# Fails when an include under SOURCE_DIR runs back up the layers
#   platform <- geometry <- models <- document <- app and windows
# and names every such include. The windows are app/, datainput/, table/, graphics/ and the ui/
# folder of any subsystem; every other folder beside platform/, geometry/ and document/ holds a
# subsystem's models (model/ among them), which may include each other's models.
cmake_minimum_required(VERSION 3.25)
set(window_folders app datainput table graphics)
# The whole-line model is kept inside its table view, as every whole-line computation is written
# against that view; its header alone may name the view it derives from.
set(allowed "alignment/pmzd_view.h: table/table_view.h")

file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
list(FILTER folders EXCLUDE REGEX "\\.")
set(model_folders ${folders})
list(REMOVE_ITEM model_folders platform geometry document ${window_folders})

set(faults)
foreach(folder platform geometry document ${model_folders})
  if(folder STREQUAL "platform")
    set(may platform)
  elseif(folder STREQUAL "geometry")
    set(may platform geometry)
  elseif(folder STREQUAL "document")
    set(may platform geometry document ${model_folders})
  else()
    set(may platform geometry ${model_folders})
  endif()
  list(JOIN may "|" may)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h
    ${SOURCE_DIR}/${folder}/*.cpp)
  # A subsystem's windows stand above the document and may include anything.
  list(FILTER sources EXCLUDE REGEX "/ui/")
  foreach(source ${sources})
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][a-z_]+/")
    foreach(line ${includes})
      string(REGEX MATCH "[\"<]([^\">]+)" header "${line}")
      set(header ${CMAKE_MATCH_1})
      string(REGEX MATCH "^[^/]+" top ${header})
      set(pair "${source}: ${header}")
      if(NOT top IN_LIST folders OR
         (top MATCHES "^(${may})$" AND NOT header MATCHES "/ui/") OR
         pair IN_LIST allowed)
        continue()
      endif()
      string(STRIP "${line}" line)
      list(APPEND faults "src/${source}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "These includes run back up the layers:\n  ${faults}")
endif()
