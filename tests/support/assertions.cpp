#include "support/assertions.h"

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

QString RaisedBy(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return ErrorText(error);
    }
    return {};
}
