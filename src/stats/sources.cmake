set(sources
  changetracking.cpp
  overviewtexts.cpp
  numbertexts.cpp
  statistic.cpp
)
