# guide_screenshots: draws the windows of the user guide from the real program on the shipped catalogue and a
# small collection, in one language, into PNG files (scripts/guide-screenshots runs it for the guide's languages).
add_executable(guide_screenshots ${CMAKE_CURRENT_LIST_DIR}/guide.cpp ${CMAKE_CURRENT_LIST_DIR}/scenes.cpp)
target_link_libraries(guide_screenshots PRIVATE coinbrook_ui Qt6::Test)
target_compile_definitions(guide_screenshots PRIVATE COINBROOK_GUIDE_PROGRAM="${CMAKE_SOURCE_DIR}")
