#include "platform/text_bridge.h"

#include "localisation/cp1252.h"

#include <QList>

namespace quadrivia
{

QString FromCp1252(std::string_view bytes)
{
    const std::string utf8 = Cp1252ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string ToCp1252(const QString& text)
{
    std::string out;
    out.reserve(std::size_t(text.size()));
    // One code point at a time, so a surrogate pair becomes one "?", not two.
    for (const uint code : text.toUcs4()) {
        const char32_t cp = code;
        const QByteArray one = QString::fromUcs4(&cp, 1).toUtf8();
        const std::optional<std::string> byte
            = Utf8ToCp1252(std::string_view(one.constData(), std::size_t(one.size())));
        out += byte && !byte->empty() ? *byte : std::string(1, '?');
    }
    return out;
}

} // namespace quadrivia
