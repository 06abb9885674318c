set(sources
  clock.cpp
  language.cpp
  programpaths.cpp
  texthelpers.cpp
)
