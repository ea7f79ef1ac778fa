#pragma once

#include <QApplication>

namespace rt {

class Form;

// The application of one program: its name (the title of message boxes given none), its
// version, the standard dialog buttons in the desktop's language, and the run of its form.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv, const QString& programName);

    // Starts the form (Initialize, Load, show) and runs until it unloads.
    int run(Form& form);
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
