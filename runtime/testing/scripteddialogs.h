#pragma once

#include "runtime/host/dialogs.h"

#include <QList>
#include <QString>

namespace rt::testing {

// Stands in for the real message and input boxes while it lives: records every box and
// answers from a script (the default answer when the script is empty: the box's first
// button, or the empty text).
class ScriptedDialogs final : public DialogService {
public:
    struct Shown {
        QString prompt;
        int style = 0;  // -1 for an input box
        QString title;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void answer(int buttonCode) { buttons_.append(buttonCode); }
    void answerText(const QString& text) { texts_.append(text); }

    const QList<Shown>& shown() const { return shown_; }
    // The boxes shown as "title|style|prompt" lines, easy to compare in a test.
    QStringList log() const;
    void clear() { shown_.clear(); }

    int messageBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    QList<Shown> shown_;
    QList<int> buttons_;
    QStringList texts_;
};

} // namespace rt::testing
