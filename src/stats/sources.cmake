set(sources
  changetracking.cpp
  coinsearch.cpp
  numbertexts.cpp
  overviewtexts.cpp
  statistic.cpp
)
