set(sources
  changetracking.cpp
  coinsearch.cpp
  numbertexts.cpp
  statistic.cpp
)
