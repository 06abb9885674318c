target_sources(coinbrook_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/atomicfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cataloguefiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cataloguereader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collectionreader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collectionsettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collectionwriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/determinelanguage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileerror.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileheader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filenumbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/linetokens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/systemfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/translations.cpp
)
