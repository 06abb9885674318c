target_sources(coinbrook_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bbcodelist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coinlist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coinsetlists.cpp
  ${CMAKE_CURRENT_LIST_DIR}/completeofferlist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/htmltable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/offerlist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reportframe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reportrun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reporttext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reporttypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reportwriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/searchlist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/statisticreport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texttable.cpp
)
