#pragma once

#include <QString>

class QLabel;
class QTextEdit;

// The general error box: "ERROR_GENERAL" and "(source / number / description)" under "ERROR_OCCURRED".
void showError(const QString& source, int number, const QString& description);

// Opens a file or web address with the system's default program; a failure to ask the system is reported
// with showError, a document the system cannot open is not.
void openDocument(const QString& path);

// Twips (1/1440 inch) and pixels, from the screen's real dots per inch.
double twipsPerPixelX();
double twipsPerPixelY();
double pixelsToTwipsX(double x);
double pixelsToTwipsY(double y);
double twipsToPixelsX(double x);
double twipsToPixelsY(double y);

// Shows the vertical scroll bar of a multi-line box exactly when its text does not fit.
void fitTextScrollBar(QTextEdit* box);

// Redraws the box's own picture stretched over its whole inner area.
void stretchPicture(QLabel* box);

// Appends "/" to path when missing (the caller's text changes), then whether a directory named exactly
// `name` (same letter case) lies directly in it.
bool subdirectoryExists(QString& path, const QString& name);
