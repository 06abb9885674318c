#pragma once

#include <QQueue>
#include <optional>

// The test seam of one kind of modal window: while test mode is on the window is not shown and each use takes
// the next queued answer instead (none when the queue is empty, as if the user cancelled).
template <typename Answer> class AnswerQueue {
public:
    bool testMode() const { return m_testMode; }
    void setTestMode(bool on) {
        m_testMode = on;
        if (!on)
            m_answers.clear();
    }
    void queue(Answer answer) {
        m_testMode = true;
        m_answers.enqueue(std::move(answer));
    }
    std::optional<Answer> next() {
        if (m_answers.isEmpty())
            return std::nullopt;
        return m_answers.dequeue();
    }

private:
    bool m_testMode = false;
    QQueue<Answer> m_answers;
};
