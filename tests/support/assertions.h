// Makes Qt's texts and the program's results readable in GoogleTest's assertions.
#pragma once

#include "core/result.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

// EXPECT_TRUE(Succeeded(DeleteUnit(id))) prints the refusal when there is one.
template <class T>
testing::AssertionResult Succeeded(const Result<T>& result)
{
    return result ? testing::AssertionSuccess() : testing::AssertionFailure() << result.error().toStdString();
}

// The text of a refusal; empty for a success.
template <class T>
QString RefusalOf(const Result<T>& result)
{
    return result ? QString() : result.error();
}

// The text of the exception that the action raises; empty when it raises none.
QString RaisedBy(const std::function<void()>& action);

// EXPECT_THAT(text, HasText("Razem"))
MATCHER_P(HasText, part, "")
{
    return QString(arg).contains(QString(part));
}
