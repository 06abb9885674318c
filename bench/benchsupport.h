#pragma once

#include "fullcollection.h"

#include <QString>
#include <functional>

class Data;
class frmMain;
class QTextStream;
struct Session;

// What the benchmarks share: timing a step, printing its figures against a target, and the long-time
// collector's collection they run on.

struct Figures {
    double median; // milliseconds of wall time
    double worst;
    double cpuMedian; // milliseconds of the thread's processor time: what the step costs on a busy machine
};

// Runs the step `runs` times (with the run's number), processing the events after each. `prepare` runs before
// each step, with its events, outside the time.
Figures time(const std::function<void(int)>& step, int runs = 25, const std::function<void(int)>& prepare = {});
// Two lines: the median against its target, the worst without one.
void print(QTextStream& out, const char* what, const Figures& figures, int target);
// One line: the processor time's median against the target.
void printCpu(QTextStream& out, const char* what, const Figures& figures, int target);
// The offscreen platform unless QT_QPA_PLATFORM chooses another; before the application is made.
void useOffscreenUnlessChosen();
// The shipped catalogue (from the source tree) with its default collection, counted by countEverything.
void openCountedCollection(Session& session, const QString& programFolder);
// The main window as a user meets it: its tabs built, 1280 x 900 pixels, shown.
void showMainWindow(frmMain& window);
