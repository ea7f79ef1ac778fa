#pragma once

#include <QString>

// Message and input boxes. They go through a replaceable service so that tests can answer
// them; by default they are real QMessageBox and QInputDialog windows.
namespace rt {

// Style: buttons + icon, the desktop's message box flags.
enum MsgBoxStyle : int {
    MsgBoxOkOnly = 0,
    MsgBoxOkCancel = 1,
    MsgBoxAbortRetryIgnore = 2,
    MsgBoxYesNoCancel = 3,
    MsgBoxYesNo = 4,
    MsgBoxRetryCancel = 5,
    MsgBoxCritical = 16,
    MsgBoxQuestion = 32,
    MsgBoxExclamation = 48,
    MsgBoxInformation = 64,
};

// Result: the code of the button pressed. Esc and the close box give Cancel where the box
// has a Cancel button, else the only button's code.
enum MsgBoxResult : int {
    MsgBoxOk = 1,
    MsgBoxCancel = 2,
    MsgBoxAbort = 3,
    MsgBoxRetry = 4,
    MsgBoxIgnore = 5,
    MsgBoxYes = 6,
    MsgBoxNo = 7,
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // title is never empty here: the program's name stands in for a missing one.
    virtual int messageBox(const QString& prompt, int style, const QString& title) = 0;
    // The typed text; the empty text on Cancel.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
};

// Replaces the service; null restores the real dialogs. The caller keeps ownership.
void setDialogService(DialogService* service);

// The program's name, the title of boxes that are given none.
QString programTitle();

// A style whose button or icon part is not one of the above raises run-time error 5.
int msgBox(const QString& prompt, int style = MsgBoxOkOnly, const QString& title = QString());
QString inputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

} // namespace rt
