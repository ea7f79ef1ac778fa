#include "runtime/lib/codepage.h"

#include "runtime/lib/error.h"
#include "runtime/lib/graphemeindex.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <utility>

namespace rt {

namespace {

constexpr int questionMark = 63;

// CP1251 as iconv knows it, read once into a table of all 256 codes. A code that CP1251
// leaves undefined (0x98) stands for the C1 control of the same number, as the desktop
// code page conversions commonly do, so that every code 0-255 has a character and each
// character gives its code back.
class CodePage {
public:
    CodePage()
    {
        iconv_t converter = iconv_open("UTF-16LE", "CP1251");
        if (converter == iconv_t(-1))
            return;
        for (int code = 0; code < 256; ++code) {
            char in = char(code);
            char out[8];
            char* inPointer = &in;
            char* outPointer = out;
            size_t inLeft = 1;
            size_t outLeft = sizeof out;
            const size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
            char16_t unit = char16_t(code);
            if (result != size_t(-1) && sizeof out - outLeft == 2)
                unit = char16_t(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8);
            characters_[size_t(code)] = QString(QChar(unit));
            codes_[size_t(code)] = {unit, code};
        }
        iconv_close(converter);
        std::sort(codes_.begin(), codes_.end());
        available_ = true;
    }

    bool available() const { return available_; }
    const QString& character(int code) const { return characters_[size_t(code)]; }

    int code(char32_t codePoint) const
    {
        if (codePoint > 0xffff)
            return questionMark;
        const auto unit = char16_t(codePoint);
        const auto found = std::lower_bound(codes_.begin(), codes_.end(), std::pair<char16_t, int>{unit, 0});
        return found != codes_.end() && found->first == unit ? found->second : questionMark;
    }

private:
    bool available_ = false;
    std::array<QString, 256> characters_;
    std::array<std::pair<char16_t, int>, 256> codes_{};
};

const CodePage& codePage()
{
    static const CodePage table;
    if (!table.available())
        throw RuntimeError(InvalidCallOrArgument, QStringLiteral("Кодовая страница CP1251 недоступна"));
    return table;
}

} // namespace

int ansiCode(const QString& text)
{
    if (text.isEmpty())
        throw RuntimeError(InvalidCallOrArgument, QStringLiteral("Пустой текст не имеет кода символа"));
    const qsizetype cluster = GraphemeIndex::firstClusterLength(text);
    if (cluster == 1 && text[0].unicode() < 0x80)
        return text[0].unicode();
    const CodePage& table = codePage();
    // Latin and Cyrillic code units are in composed form already.
    const char16_t first = text[0].unicode();
    if (cluster == 1 && (first < 0x300 || (first >= 0x400 && first < 0x500)))
        return table.code(first);
    // The character is read in its composed form (NFC): "и" with a combining breve is "й",
    // one code point, as the code page holds it. A character that is more than one code
    // point even then has no code: a letter with a mark that no composed letter carries
    // ("е" with a stress mark, "й" with one more mark), an emoji sequence, CR LF. It gives
    // 63 like any character the code page cannot hold, so the alphabet shift blanks it.
    const QString composed = text.first(cluster).normalized(QString::NormalizationForm_C);
    if (composed.size() == 1)
        return composed[0].isSurrogate() ? questionMark : table.code(composed[0].unicode());
    // One code point beyond the BMP has no code in CP1251 either.
    if (composed.size() == 2 && composed[0].isHighSurrogate() && composed[1].isLowSurrogate())
        return table.code(QChar::surrogateToUcs4(composed[0], composed[1]));
    return questionMark;
}

QString ansiChar(int code)
{
    if (code < 0 || code > 255)
        throw RuntimeError(InvalidCallOrArgument, QStringLiteral("Код %1 вне диапазона от 0 до 255").arg(code));
    // ASCII is the code page's lower half: no table for a tab or a line break.
    if (code < 0x80)
        return QString(QChar(char16_t(code)));
    return codePage().character(code);
}

} // namespace rt
