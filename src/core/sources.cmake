set(sources
  clock.cpp
  heap.cpp
  language.cpp
  programpaths.cpp
  texthelpers.cpp
)
