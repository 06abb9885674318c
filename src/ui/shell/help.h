#pragma once

#include <QUrl>

class QApplication;
class QWidget;

// The help: one HTML page per language in help/ beside the program, with an anchor per help topic number.
// Windows carry their topic in the property "helpTopic"; F1 opens the topic of the active window.

QUrl helpTopicUrl(int topic);
void showHelpTopic(int topic);
// The topic of a widget: its own "helpTopic", else that of the nearest parent that has one; 0 when none.
int helpTopicOf(const QWidget* widget);
void installHelpKey(QApplication& application);
