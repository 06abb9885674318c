set(sources
  changetracking.cpp
  numbertexts.cpp
  statistic.cpp
)
