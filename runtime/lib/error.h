#pragma once

#include <QString>
#include <QByteArray>
#include <QStringView>
#include <exception>

namespace rt {

// Run-time error numbers the programs can meet.
enum ErrorNumber : int {
    InvalidCallOrArgument = 5,
    Overflow = 6,
    OutOfMemory = 7,
    TypeMismatch = 13,
    InternalError = 51,
    ObjectRequired = 424,
    CannotCreateObject = 429,
    NoSuchMember = 438,
    NamedArgumentNotFound = 448,
    WrongArgumentCount = 450,
    ApplicationDefined = 1004,
};

// A run-time error: its number, the standard text for that number, and a detail that says
// what failed and with which value. Raised by library calls; caught only by the host's
// dispatch guard, which reports it and ends the handler.
class RuntimeError : public std::exception {
public:
    RuntimeError(int number, QString detail);
    // For errors whose description comes from elsewhere (an automation server).
    RuntimeError(int number, QString description, QString detail);

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& detail() const { return detail_; }
    // The whole report in Russian: number, description, detail.
    QString message() const;

    const char* what() const noexcept override { return what_.constData(); }

    // The standard Russian description of an error number.
    static QString standardDescription(int number);

private:
    int number_;
    QString description_;
    QString detail_;
    QByteArray what_;
};

// A text as a message may quote it: control characters, lone surrogates, bidi controls and
// zero-width characters spelled U+XXXX, so that the text is seen whole and cannot reorder
// or hide the words around it.
QString visibleText(QStringView text);

// The quoted form of a value in an error detail: «text», visible as visibleText() shows it,
// isolated when its direction could differ from the report's, cut short when very long.
QString quoted(const QString& value);

} // namespace rt
