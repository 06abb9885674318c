target_sources(coinbrook_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cataloguereader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/determinelanguage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileerror.cpp
  ${CMAKE_CURRENT_LIST_DIR}/linetokens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/translations.cpp
)
