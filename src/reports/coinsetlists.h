#pragma once

#include <QString>

class Data;
class coinset;

// The lines of one coin set in the BBCode and plain text lists: which coins (Standard mode) or which variants of
// one year index (Profi mode; year index 0 stands for the copies of unknown year and stamping place) the user
// offers (more copies than `min`) or searches (missing). Each result holds
// zero or more lines joined by CR LF. Texts are used as they are: the same lines serve BBCode and plain text.
QString offerBBCodeStandard(const Data& data, const coinset& set, int min, bool printSetName, bool printCirculation,
                            bool printAdditional);
QString offerBBCodeProf(const Data& data, const coinset& set, int y, int min, bool printSetName, bool printCirculation,
                        bool printAdditional);
QString searchBBCodeStandard(const Data& data, const coinset& set, bool printSetName, bool printCirculation,
                             bool printAdditional);
QString searchBBCodeProf(const Data& data, const coinset& set, int y, bool printSetName, bool printCirculation,
                         bool printAdditional);
