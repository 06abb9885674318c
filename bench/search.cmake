# bench_search: the coin search and the charts window on the shipped catalogue with every variant counted.
add_executable(bench_search ${CMAKE_CURRENT_LIST_DIR}/search.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.cpp ${CMAKE_CURRENT_LIST_DIR}/fullcollection.cpp)
target_link_libraries(bench_search PRIVATE coinbrook_ui Qt6::Test)
target_compile_definitions(bench_search PRIVATE COINBROOK_BENCH_PROGRAM="${CMAKE_SOURCE_DIR}")
