#pragma once

#include <functional>

class Data;
class QString;
class QTextStream;
struct Session;

// What the widget benchmarks share: timing a step on the real widgets and printing its figures.

struct Figures {
    double median;
    double worst;
};

// Runs the step `runs` times (the run number given), each until the events it posted are handled.
inline constexpr int kWidgetRuns = 25;
Figures timeSteps(const std::function<void(int)>& step, int runs = kWidgetRuns);
// Two lines: the median with its target, and the worst, names padded to `width`.
void printFigures(QTextStream& out, const char* what, const Figures& figures, int target, int width = 32);
// A long-time collector's collection: every variant that exists is counted once, and so is every unknown cell.
void countEverything(Data& data);
// The shipped catalogue of the program folder with such a collection, and the shared highlight colours.
void openCountedCollection(Session& session, const QString& programFolder);
