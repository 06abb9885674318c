#pragma once

class Data;
class QTextStream;

// Times the reports page: choosing a type and a style and refreshing until the page shows the new report.
void timeReportsPage(Data& data, QTextStream& out);
