#include "core/result.h"

QString ErrorText(const std::exception& error)
{
    const QString text = QString::fromUtf8(error.what());
    return text.isEmpty() ? QString("Nieznany błąd") : text;
}
