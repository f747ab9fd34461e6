#include "data/costing/formula.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

enum class TokenKind { Number, Name, Symbol, End, Bad };

struct Token {
    TokenKind Kind = TokenKind::End;
    qsizetype Start = 0;
    QString Text;
    long double Number = 0;
};

// Raised at the token that does not fit; the outcome says where.
struct SyntaxFault {
    qsizetype At;
};

bool IsBlank(QChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsLetter(QChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

// Beyond this a whole value no longer fits the integers of div, mod, Trunc and Round.
constexpr long double WholeLimit = 9.2e18L;

class Parser {
public:
    Parser(const QString& text, const FormulaNames& names) : m_text(text), m_names(names) { Next(); }

    long double Formula()
    {
        const long double value = Expression();
        while (IsSymbol(';'))
            Next();
        if (m_token.Kind != TokenKind::End)
            throw SyntaxFault{m_token.Start};
        return value;
    }

    bool Failed() const { return m_arithmetic; }

private:
    QChar At(qsizetype index) const { return index < m_text.size() ? m_text[index] : QChar(); }

    void Next()
    {
        qsizetype at = m_next;
        while (at < m_text.size() && IsBlank(m_text[at]))
            ++at;
        m_token = {.Kind = TokenKind::End, .Start = at};
        if (at >= m_text.size()) {
            m_next = at;
            return;
        }
        const QChar c = m_text[at];
        qsizetype end = at + 1;
        if (IsDigit(c)) {
            while (IsDigit(At(end)))
                ++end;
            if (At(end) == '.' && IsDigit(At(end + 1))) {
                end += 2;
                while (IsDigit(At(end)))
                    ++end;
            }
            const qsizetype sign = At(end + 1) == '+' || At(end + 1) == '-' ? 1 : 0;
            if ((At(end) == 'e' || At(end) == 'E') && IsDigit(At(end + 1 + sign))) {
                end += 2 + sign;
                while (IsDigit(At(end)))
                    ++end;
            }
            m_token.Kind = TokenKind::Number;
            m_token.Number = std::strtold(m_text.mid(at, end - at).toLatin1().constData(), nullptr);
        } else if (IsLetter(c)) {
            while (IsLetter(At(end)) || IsDigit(At(end)))
                ++end;
            m_token.Kind = TokenKind::Name;
        } else {
            m_token.Kind = QStringLiteral("+-*/();").contains(c) ? TokenKind::Symbol : TokenKind::Bad;
        }
        m_token.Text = m_text.mid(at, end - at);
        m_next = end;
    }

    bool IsSymbol(char symbol) const { return m_token.Kind == TokenKind::Symbol && m_token.Text == QChar(symbol); }

    bool IsWord(const char* word) const
    {
        return m_token.Kind == TokenKind::Name && m_token.Text.compare(word, Qt::CaseInsensitive) == 0;
    }

    long double Checked(long double value) { return std::isfinite(value) ? value : Fail(); }

    std::optional<qint64> Whole(long double value)
    {
        if (value == std::trunc(value) && std::fabs(value) < WholeLimit)
            return static_cast<qint64>(value);
        return std::nullopt;
    }

    long double Expression()
    {
        long double value = Term();
        while (IsSymbol('+') || IsSymbol('-')) {
            const bool plus = IsSymbol('+');
            Next();
            const long double right = Term();
            value = Checked(plus ? value + right : value - right);
        }
        return value;
    }

    long double Term()
    {
        long double value = Factor();
        for (;;) {
            if (IsSymbol('*') || IsSymbol('/')) {
                const bool times = IsSymbol('*');
                Next();
                const long double right = Factor();
                value = !times && right == 0 ? Fail() : Checked(times ? value * right : value / right);
            } else if (IsWord("div") || IsWord("mod")) {
                const bool div = IsWord("div");
                Next();
                const long double right = Factor();
                const auto a = Whole(value);
                const auto b = Whole(right);
                if (!a || !b || *b == 0)
                    value = Fail();
                else
                    value = static_cast<long double>(div ? *a / *b : *a % *b);
            } else {
                return value;
            }
        }
    }

    long double Factor()
    {
        const Token token = m_token;
        if (IsSymbol('+') || IsSymbol('-')) {
            Next();
            const long double value = Factor();
            return token.Text == '-' ? -value : value;
        }
        if (token.Kind == TokenKind::Number) {
            Next();
            return Checked(token.Number);
        }
        if (IsSymbol('(')) {
            Next();
            const long double value = Expression();
            Expect(')');
            return value;
        }
        if (token.Kind != TokenKind::Name)
            throw SyntaxFault{token.Start};
        Next();
        if (IsSymbol('('))
            return Function(token);
        QString name = token.Text.toUpper();
        name.replace('_', '!');
        const std::optional<long double> value = m_names(name);
        if (!value)
            throw SyntaxFault{token.Start};
        return Checked(*value);
    }

    long double Function(const Token& name)
    {
        using Apply = long double (Parser::*)(long double);
        static const std::pair<const char*, Apply> functions[] = {
            {"ABS", &Parser::Abs},     {"SQR", &Parser::Sqr}, {"SQRT", &Parser::Sqrt},
            {"TRUNC", &Parser::Trunc}, {"INT", &Parser::Int}, {"FRAC", &Parser::Frac},
            {"ROUND", &Parser::Round}, {"EXP", &Parser::Exp}, {"LN", &Parser::Ln},
        };
        const QString upper = name.Text.toUpper();
        for (const auto& [functionName, apply] : functions) {
            if (upper == functionName) {
                Next();
                const long double argument = Expression();
                Expect(')');
                return Checked((this->*apply)(argument));
            }
        }
        throw SyntaxFault{name.Start};
    }

    void Expect(char symbol)
    {
        if (!IsSymbol(symbol))
            throw SyntaxFault{m_token.Start};
        Next();
    }

    long double Abs(long double x) { return std::fabs(x); }
    long double Sqr(long double x) { return x * x; }
    long double Sqrt(long double x) { return x < 0 ? Fail() : std::sqrt(x); }
    long double Trunc(long double x) { return std::fabs(x) < WholeLimit ? std::trunc(x) : Fail(); }
    long double Int(long double x) { return std::trunc(x); }
    long double Frac(long double x) { return x - std::trunc(x); }
    // Half to even, as the rounding mode of the processor has it.
    long double Round(long double x) { return std::fabs(x) < WholeLimit ? std::nearbyint(x) : Fail(); }
    long double Exp(long double x) { return std::exp(x); }
    long double Ln(long double x) { return x <= 0 ? Fail() : std::log(x); }

    long double Fail()
    {
        m_arithmetic = true;
        return 0;
    }

    const QString& m_text;
    const FormulaNames& m_names;
    Token m_token;
    qsizetype m_next = 0;
    bool m_arithmetic = false;
};

} // namespace

FormulaOutcome EvaluateFormula(const QString& text, const FormulaNames& names)
{
    QString prepared = text;
    prepared.replace('!', '_').replace(',', '.');
    try {
        Parser parser(prepared, names);
        const long double value = parser.Formula();
        if (parser.Failed())
            return {.Fault = FormulaFault::Arithmetic};
        return {.Value = value};
    } catch (const SyntaxFault& fault) {
        const QStringView before = QStringView(prepared).first(fault.At);
        const auto lineFeeds = before.count('\n');
        return {.Fault = FormulaFault::Syntax,
                .Line = int(lineFeeds),
                .Position = int(before.size() - lineFeeds - before.count('\r'))};
    }
}

QString FormulaOutcomeText(const FormulaOutcome& outcome)
{
    switch (outcome.Fault) {
    case FormulaFault::None:
        return "Ok";
    case FormulaFault::Syntax:
        return QString("Błąd (%1,%2)").arg(outcome.Line + 1).arg(outcome.Position + 1);
    case FormulaFault::Arithmetic:
        break;
    }
    return "Błąd wykonania";
}
