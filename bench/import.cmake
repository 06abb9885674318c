# bench_import: matching a large Numista export against the shipped catalogue, and the import window on it.
add_executable(bench_import ${CMAKE_CURRENT_LIST_DIR}/import.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.cpp ${CMAKE_CURRENT_LIST_DIR}/fullcollection.cpp)
target_link_libraries(bench_import PRIVATE coinbrook_ui Qt6::Test)
target_compile_definitions(bench_import PRIVATE COINBROOK_BENCH_PROGRAM="${CMAKE_SOURCE_DIR}")
