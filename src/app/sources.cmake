add_executable(coinbrook ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(coinbrook PRIVATE coinbrook_ui)
