#pragma once

#include <QDate>

// The one source of "today" in the program. Tests pin it with setToday.
QDate today();
void setToday(const QDate& date); // an invalid date returns to the system date
