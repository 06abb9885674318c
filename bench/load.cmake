# bench_load: times the load of a large catalogue and collection and the save of the collection.
add_executable(bench_load ${CMAKE_CURRENT_LIST_DIR}/load.cpp)
target_link_libraries(bench_load PRIVATE coinbrook_core)
target_compile_definitions(bench_load PRIVATE
  COINBROOK_BENCH_PICTURE="${CMAKE_SOURCE_DIR}/tests/fixtures/program/pics/coin.png")
