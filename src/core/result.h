// The two ways an operation fails: a refusal that the caller shows, and an error that unwinds.
#pragma once

#include <QString>

#include <stdexcept>
#include <tl/expected.hpp>

// A value, or the text to show the user.
template <class T = void>
using Result = tl::expected<T, QString>;

inline tl::unexpected<QString> Refuse(QString text)
{
    return tl::unexpected<QString>(std::move(text));
}

// The base of the program's exceptions. Its text is fit to be shown.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The text to show for any exception; never empty.
QString ErrorText(const std::exception& error);

// The value of a result; a refusal is raised as an Error. Inside LockedWrite this passes a refusal on.
template <class T>
T OrThrow(Result<T> result)
{
    if (!result)
        throw Error(result.error());
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}
