#pragma once

#include "core/usermessages.h"

class Data;

// The parts of the start-up that come before any window: the translation tables. A failure is shown
// through `messages` and the result is false; the program then ends without saving.
bool prepareStartUp(UserMessages& messages);

// The message boxes of the program.
class MessageBoxes : public UserMessages {
public:
    void inform(const QString& title, const QString& text) override;
};
