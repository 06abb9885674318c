#pragma once

#include <QString>

// What the core has to tell the user. The program answers with message boxes, tests with a recorder.
class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void inform(const QString& title, const QString& text) = 0;
};
