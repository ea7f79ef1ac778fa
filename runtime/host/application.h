#pragma once

#include <QApplication>

namespace rt {

// The application of one program: its name (the title of message boxes given none), its
// version, the standard dialog buttons in the desktop's language, and the run of its form.
// Qt's application name is the installed one, formsuite-NAME, which makes the X11 window
// class and the Wayland app id the desktop entry's name.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv, const QString& programName);

    // Starts the form (Initialize, Load, show) and runs until it unloads.
    template <class ProgramForm>
    int run(ProgramForm& form)
    {
        connect(&form, &ProgramForm::unloaded, this, &QCoreApplication::quit, Qt::QueuedConnection);
        form.start();
        return form.isUnloaded() ? 0 : exec();
    }

    // The program's own name, "deprecalc", as run() was given it.
    const QString& programName() const { return programName_; }

protected:
    // Sets the program's icon once the first window has had its first paint.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void setProgramIcon();

    QString programName_;
    bool iconPending_ = false;
};

// main() of a program: run<Form1>(argc, argv, "deprecalc").
template <class ProgramForm>
int run(int argc, char** argv, const QString& programName)
{
    Application application(argc, argv, programName);
    ProgramForm form;
    return application.run(form);
}

} // namespace rt
