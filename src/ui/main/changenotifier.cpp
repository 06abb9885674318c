/*
 * Only constructs the notifier; it carries its messages as signals.
 */
#include "ui/main/changenotifier.h"

ChangeNotifier::ChangeNotifier(QObject* parent) : QObject(parent) {}
