#pragma once

#include <QtGlobal>

class Data;

// A long-time collector's collection: every variant that exists is counted `count` times, and so is every
// unknown cell.
void countEverything(Data& data, qint16 count = 1);
