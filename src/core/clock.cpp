/*
 * Serves today's date, or the date pinned by tests while it is valid.
 */
#include "core/clock.h"

namespace {
QDate g_pinnedToday;
}

QDate today() { return g_pinnedToday.isValid() ? g_pinnedToday : QDate::currentDate(); }

void setToday(const QDate& date) { g_pinnedToday = date; }
