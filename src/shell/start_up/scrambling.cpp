#include "shell/start_up/scrambling.h"

#include "core/code_page.h"
#include "ui/settings.h"

namespace {

constexpr auto KeysSection = "ScramblingKeys";

QByteArray Xored(QByteArray bytes, const QString& key)
{
    const QByteArray mask = ToCp1250(key);
    for (qsizetype i = 0; i < bytes.size() && !mask.isEmpty(); ++i)
        bytes[i] ^= mask[i % mask.size()];
    return bytes;
}

} // namespace

QString Scramble(const QString& text, const QString& key)
{
    return Xored(ToCp1250(text), key).toHex();
}

QString Unscramble(const QString& digits, const QString& key)
{
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < digits.size(); i += 2) {
        bool isHexadecimal = false;
        const uint value = digits.mid(i, 2).toUInt(&isHexadecimal, 16);
        bytes += isHexadecimal ? char(value) : ' ';
    }
    return FromCp1250(Xored(bytes, key));
}

QString PasswordScramblingKey()
{
    return Settings(KeysSection).Text("Password");
}

QString ProfileScramblingKey(int slot)
{
    return Settings(KeysSection).Text("Profile").replace("%1", QString::number(slot));
}

QString ShortcutScramblingKey()
{
    return Settings(KeysSection).Text("Shortcut");
}
