/*
 * Registers itself as the dialog service and answers boxes at once, without a window. Scripted
 * answers are used up in the order they were added, buttons and texts from separate queues.
 */
#include "runtime/testing/scripteddialogs.h"

namespace rt::testing {

ScriptedDialogs::ScriptedDialogs()
{
    setDialogService(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogService(nullptr);
}

QStringList ScriptedDialogs::log() const
{
    QStringList lines;
    for (const Shown& box : shown_)
        lines << QStringLiteral("%1|%2|%3").arg(box.title, QString::number(box.style), box.prompt);
    return lines;
}

int ScriptedDialogs::messageBox(const QString& prompt, int style, const QString& title)
{
    shown_.append({prompt, style, title});
    if (!buttons_.isEmpty())
        return buttons_.takeFirst();
    // Only the low four bits choose the default button, so higher style bits, such as an icon's,
    // make no difference.
    switch (style & 0x0F) {
    case MsgBoxAbortRetryIgnore: return MsgBoxAbort;
    case MsgBoxYesNoCancel:
    case MsgBoxYesNo: return MsgBoxYes;
    case MsgBoxRetryCancel: return MsgBoxRetry;
    default: return MsgBoxOk;
    }
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    // The style -1 keeps input boxes apart from message boxes in the log.
    shown_.append({prompt, -1, title});
    return texts_.isEmpty() ? defaultText : texts_.takeFirst();
}

} // namespace rt::testing
