#pragma once

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Turns fuzzer bytes into the inputs of the library: a desktop locale chosen by the
// first byte, then a text (UTF-8, or raw UTF-16 to reach lone surrogates).
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool atEnd() const { return size_ == 0; }
    uint8_t byte() { return size_ > 0 ? (--size_, *data_++) : 0; }

    double number()
    {
        double value = 0;
        if (size_ >= sizeof value) {
            std::memcpy(&value, data_, sizeof value);
            data_ += sizeof value;
            size_ -= sizeof value;
        }
        return value;
    }

    // One of the desktops, as the next byte picks it. The runtime library's own readers and
    // writers take ar_EG too, a desktop of digits other than 0-9; what reads texts through
    // Qt's locale alone (the automation layer) does not: Qt 6.4 cannot read back its own ar_EG
    // texts of a negative number or an exponent.
    enum class Desktops { AsciiDigits, WithOwnDigits };
    void pinLocale(Desktops which = Desktops::WithOwnDigits)
    {
        static const QLocale desktops[] = {QLocale(QLocale::Russian, QLocale::Russia),
                                           QLocale(QLocale::English, QLocale::UnitedStates),
                                           QLocale(QLocale::German, QLocale::Germany),
                                           QLocale(QLocale::French, QLocale::France),
                                           QLocale(QLocale::English, QLocale::India),
                                           QLocale(QLocale::Arabic, QLocale::Egypt)};
        const std::size_t count = std::size(desktops) - (which == Desktops::AsciiDigits ? 1 : 0);
        QLocale::setDefault(desktops[byte() % count]);
    }

    // A piece of UTF-8 text: a length byte, then up to maxLength bytes.
    QString utf8(size_t maxLength)
    {
        const size_t length = std::min<size_t>(byte() % (maxLength + 1), size_);
        const QString result = QString::fromUtf8(reinterpret_cast<const char*>(data_), qsizetype(length));
        data_ += length;
        size_ -= length;
        return result;
    }

    // The rest of the input as text.
    QString text()
    {
        const bool utf16 = byte() & 1;
        QString result = utf16 ? QString::fromUtf16(reinterpret_cast<const char16_t*>(data_), qsizetype(size_ / 2))
                               : QString::fromUtf8(reinterpret_cast<const char*>(data_), qsizetype(size_));
        data_ += size_;
        size_ = 0;
        return result;
    }

private:
    const uint8_t* data_;
    size_t size_;
};
