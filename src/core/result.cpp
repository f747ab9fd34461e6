#include "core/result.h"

#include "core/definitions/fixed_texts.h"

QString ErrorText(const std::exception& error)
{
    const QString text = QString::fromUtf8(error.what());
    return text.isEmpty() ? UnknownErrorText : text;
}
