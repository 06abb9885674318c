# The layers' rule, checked each time the project is configured: includes point down only. Each folder of the
# core library may include the folders of its row below and nothing else of src/; ui/ may include everything
# but app/, and app/ everything. An include is read with quotes or angle brackets, and a relative one
# ("../ui/...") by the folder it reaches.
# A breach stops the configuration with the file, the include and the rule it breaks.

cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...), also when run as a script

set(COINBROOK_LAYER_FOLDERS core model files stats reports import ui app)
set(COINBROOK_MAY_INCLUDE_core core)
set(COINBROOK_MAY_INCLUDE_model model core)
set(COINBROOK_MAY_INCLUDE_files files model core)
set(COINBROOK_MAY_INCLUDE_stats stats model core)
set(COINBROOK_MAY_INCLUDE_reports reports stats files model core)
set(COINBROOK_MAY_INCLUDE_import import stats files model core)
set(COINBROOK_MAY_INCLUDE_ui ui import reports stats files model core)
set(COINBROOK_MAY_INCLUDE_app app ui import reports stats files model core)

# The top folder of src/ that an include of `file` names, in `out`; empty when it names none (a Qt or
# standard header, or a header beside the file).
function(coinbrook_included_folder root file include out)
  set(folder "")
  if(include MATCHES "^\\.\\.?/")
    get_filename_component(dir ${file} DIRECTORY)
    get_filename_component(reached "${dir}/${include}" ABSOLUTE)
    file(RELATIVE_PATH inside ${root} ${reached})
    if(NOT inside MATCHES "^\\.\\.")
      string(REGEX REPLACE "/.*" "" folder "${inside}")
    endif()
  elseif(include MATCHES "^([a-z]+)/")
    set(folder ${CMAKE_MATCH_1})
  endif()
  if(NOT folder IN_LIST COINBROOK_LAYER_FOLDERS)
    set(folder "")
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

function(coinbrook_check_file root layer file)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" include "${line}")
    coinbrook_included_folder(${root} ${file} "${include}" folder)
    if(folder AND NOT folder IN_LIST COINBROOK_MAY_INCLUDE_${layer})
      file(RELATIVE_PATH shown ${root} ${file})
      string(REPLACE ";" ", " allowed "${COINBROOK_MAY_INCLUDE_${layer}}")
      message(FATAL_ERROR "Layer breach: src/${shown} includes ${include} (${layer}/ may include only ${allowed})")
    endif()
  endforeach()
endfunction()

function(coinbrook_check_layers root)
  foreach(layer ${COINBROOK_LAYER_FOLDERS})
    file(GLOB_RECURSE files ${root}/${layer}/*.h ${root}/${layer}/*.cpp)
    foreach(file ${files})
      coinbrook_check_file(${root} ${layer} ${file})
    endforeach()
  endforeach()
endfunction()

# Script mode, for the tests: cmake -DROOT=<a src folder> -P layers.cmake
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED ROOT)
  coinbrook_check_layers(${ROOT})
endif()
