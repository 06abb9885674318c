# bench_notes: times reading and writing a 1 MB notes file with 30,000 formatting runs in the notes box.
add_executable(bench_notes ${CMAKE_CURRENT_LIST_DIR}/notes.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.cpp ${CMAKE_CURRENT_LIST_DIR}/fullcollection.cpp)
target_link_libraries(bench_notes PRIVATE coinbrook_ui)
