# bench_startup: times the real program from its process start to the main window's first paint, against a bare
# Qt window of the same size, with the shipped catalogue and a Profi collection in which everything is counted.
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup.cpp ${CMAKE_CURRENT_LIST_DIR}/fullcollection.cpp)
target_link_libraries(bench_startup PRIVATE coinbrook_core Qt6::Widgets)
target_compile_definitions(bench_startup PRIVATE COINBROOK_BENCH_PROGRAM="${CMAKE_SOURCE_DIR}"
  COINBROOK_BENCH_EXECUTABLE="$<TARGET_FILE:coinbrook>")
add_dependencies(bench_startup coinbrook)
