#pragma once

#include <QUrl>

class HelpWindow;
class QApplication;
class QWidget;

// The help: one HTML page per language in help/ beside the program, with an anchor per help topic number.
// Windows carry their topic in the property "helpTopic"; F1 opens the topic of the active window in the help
// window.

QUrl helpTopicUrl(int topic);
// Opens the help window (one for the program) at the topic; 0 is the top of the page.
void showHelpTopic(int topic);
// The help window once it was opened, else nullptr.
HelpWindow* helpWindow();
// An open help window takes the current language (captions and page).
void helpFollowsLanguage();
// The topic of a widget: its own "helpTopic", else that of the nearest parent that has one; 0 when none.
int helpTopicOf(const QWidget* widget);
void installHelpKey(QApplication& application);
