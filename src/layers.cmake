# The layers' rule, checked each time the project is configured: includes point down only.
#   - nothing outside ui/ and app/ includes a header from ui/
#   - nothing in model/ includes a header from files/
#   - nothing in core/ includes model/, files/, stats/ or reports/
#   - nothing below import/ (core, model, files, stats, reports) includes import/
# A breach stops the configuration with the file and the include that breaks the rule.

function(coinbrook_forbid_includes root folders pattern why)
  foreach(folder ${folders})
    file(GLOB_RECURSE files ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
    foreach(file ${files})
      file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"${pattern}")
      if(lines)
        list(GET lines 0 first)
        string(STRIP "${first}" first)
        file(RELATIVE_PATH shown ${root} ${file})
        message(FATAL_ERROR "Layer breach: src/${shown} has ${first} (${why})")
      endif()
    endforeach()
  endforeach()
endfunction()

function(coinbrook_check_layers root)
  coinbrook_forbid_includes(${root} "core;model;files;stats;reports;import" "ui/" "only ui/ and app/ may include ui/")
  coinbrook_forbid_includes(${root} "model" "files/" "the model does not include the file layer")
  coinbrook_forbid_includes(${root} "core" "(model|files|stats|reports|import)/" "core is the lowest layer")
  coinbrook_forbid_includes(${root} "model;files;stats;reports" "import/" "only ui/ and app/ use the import")
endfunction()

# Script mode, for the tests: cmake -DROOT=<a src folder> -P layers.cmake
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED ROOT)
  coinbrook_check_layers(${ROOT})
endif()
