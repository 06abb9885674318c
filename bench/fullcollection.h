#pragma once

class Data;

// A long-time collector's collection: every variant that exists is counted once, and so is every unknown cell.
void countEverything(Data& data);
