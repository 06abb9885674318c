# bench_reports: times every report type and style on the large collection that bench_load writes.
add_executable(bench_reports ${CMAKE_CURRENT_LIST_DIR}/reports.cpp)
target_link_libraries(bench_reports PRIVATE coinbrook_core)
target_compile_definitions(bench_reports PRIVATE
  COINBROOK_BENCH_TRANSLATIONS="${CMAKE_SOURCE_DIR}/tests/fixtures/reportcatalogue/data")
add_dependencies(bench_reports bench_load)
