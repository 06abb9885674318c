target_sources(coinbrook_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/coin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coincounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coinsetqueries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coinvisibility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/countryqueries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coinset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/countrycoinset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dataqueries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/property.cpp
)
