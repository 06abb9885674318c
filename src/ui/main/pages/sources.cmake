set(sources
  allcoinspage.cpp
  countrypage.cpp
  fontfamily.cpp
  intropage.cpp
  reportspage.cpp
)
