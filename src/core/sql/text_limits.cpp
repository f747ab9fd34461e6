#include "core/sql/text_limits.h"

#include "core/result.h"

#include <QHash>

#include <array>
#include <optional>

namespace {

struct Limits {
    std::vector<TextLimitTable> Tables;
    QHash<QByteArray, const TextLimitTable*> ByName; // in lower case
};

Limits& Registry()
{
    static Limits limits;
    return limits;
}

const TextLimitTable* FindTable(QByteArrayView name)
{
    return Registry().ByName.value(name.toByteArray().toLower(), nullptr);
}

const TextLimitColumn* FindColumn(const TextLimitTable& table, QByteArrayView name)
{
    for (const TextLimitColumn& column : table.Columns) {
        if (name.compare(column.Name, Qt::CaseInsensitive) == 0)
            return &column;
    }
    return nullptr;
}

struct Token {
    enum Type { End, Word, Text, Symbol } Kind = End;
    QByteArrayView Spelling; // a word or a symbol; a text with its quotes
    qsizetype Length = 0;    // of a text, unescaped

    bool Is(const char* word) const
    {
        return Kind == Word && Spelling.size() == qsizetype(qstrlen(word)) &&
               Spelling.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool Is(char symbol) const { return Kind == Symbol && Spelling.front() == symbol; }
};

// The statement as words, text literals and symbols; the formatter's escapes are counted as the characters they stand
// for.
class Lexer {
public:
    explicit Lexer(QByteArrayView statement) : m_text(statement) {}

    Token Next()
    {
        while (m_at < m_text.size() && IsSpace(m_text[m_at]))
            ++m_at;
        if (m_at >= m_text.size())
            return {};
        const qsizetype start = m_at;
        const char first = m_text[m_at];
        if (first == '\'' || first == '"')
            return ReadText(first);
        if (first == '`') {
            const qsizetype close = m_text.indexOf('`', start + 1);
            m_at = close < 0 ? m_text.size() : close + 1;
            return {Token::Word, m_text.sliced(start + 1, std::max<qsizetype>(m_at - start - 2, 0))};
        }
        if (IsWordCharacter(first)) {
            while (m_at < m_text.size() && IsWordCharacter(m_text[m_at]))
                ++m_at;
            return {Token::Word, m_text.sliced(start, m_at - start)};
        }
        ++m_at;
        return {Token::Symbol, m_text.sliced(start, 1)};
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool IsWordCharacter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
    }

    Token ReadText(char quote)
    {
        const qsizetype start = m_at;
        qsizetype length = 0;
        for (++m_at; m_at < m_text.size(); ++m_at, ++length) {
            if (m_text[m_at] == '\\') {
                ++m_at;
            } else if (m_text[m_at] == quote) {
                if (m_at + 1 >= m_text.size() || m_text[m_at + 1] != quote)
                    break;
                ++m_at;
            }
        }
        m_at = std::min(m_at + 1, m_text.size());
        return {Token::Text, m_text.sliced(start, m_at - start), length};
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
};

// Where the columns of an assignment list or of a row of values are found.
struct Target {
    struct Reference {
        QByteArrayView Alias;
        const TextLimitTable* Table;
    };
    std::vector<Reference> Tables;

    const TextLimitColumn* Find(QByteArrayView qualifier, QByteArrayView column) const
    {
        for (const Reference& reference : Tables) {
            if (!qualifier.isEmpty() && qualifier.compare(reference.Alias, Qt::CaseInsensitive) != 0 &&
                qualifier.compare(reference.Table->Name, Qt::CaseInsensitive) != 0)
                continue;
            if (const TextLimitColumn* found = FindColumn(*reference.Table, column))
                return found;
        }
        return nullptr;
    }
};

// Walks the statement once. Without a list of its own it raises on the first text too long for its column; given one,
// it gathers instead the texts that it stores without knowing their column.
class Checker {
public:
    explicit Checker(QByteArrayView statement, std::vector<QByteArray>* unchecked = nullptr)
        : m_lexer(statement), m_unchecked(unchecked)
    {
        Advance();
    }

    void Run()
    {
        if (m_token.Is("insert") || m_token.Is("replace"))
            CheckInsert();
        else if (m_token.Is("update"))
            CheckUpdate();
    }

private:
    void Advance() { m_token = m_lexer.Next(); }

    void SkipWords(std::initializer_list<const char*> words)
    {
        for (bool skipped = true; skipped;) {
            skipped = false;
            for (const char* word : words) {
                if (m_token.Is(word)) {
                    Advance();
                    skipped = true;
                }
            }
        }
    }

    void CheckInsert()
    {
        Advance();
        SkipWords({"low_priority", "delayed", "high_priority", "ignore"});
        if (!m_token.Is("into"))
            return;
        Advance();
        if (m_token.Kind != Token::Word)
            return;
        const TextLimitTable* table = FindTable(m_token.Spelling);
        if (!table && !m_unchecked)
            return;
        Advance();
        Target target;
        if (table)
            target.Tables.push_back({table->Name, table});

        if (m_token.Is("set")) {
            Advance();
            CheckAssignments(target);
            return;
        }
        std::vector<const TextLimitColumn*> columns;
        if (m_token.Is('(')) {
            for (Advance(); m_token.Kind == Token::Word && !m_token.Is("select"); Advance()) {
                columns.push_back(table ? FindColumn(*table, m_token.Spelling) : nullptr);
                Advance();
                if (!m_token.Is(','))
                    break;
            }
            if (!m_token.Is(')'))
                return;
            Advance();
        } else if (table) {
            for (const TextLimitColumn& column : table->Columns)
                columns.push_back(&column);
        }
        if (m_token.Is("select")) {
            CheckSelections(columns);
            return;
        }
        if (!m_token.Is("values") && !m_token.Is("value"))
            return;
        Advance();
        CheckRows(columns);
        if (m_token.Is("on")) {
            SkipWords({"on", "duplicate", "key", "update"});
            CheckAssignments(target);
        }
    }

    void CheckRows(const std::vector<const TextLimitColumn*>& columns)
    {
        while (m_token.Is('(')) {
            Advance();
            CheckValues(columns);
            if (!m_token.Is(')'))
                return;
            Advance();
            if (!m_token.Is(','))
                return;
            Advance();
        }
    }

    void CheckValues(const std::vector<const TextLimitColumn*>& columns)
    {
        for (size_t index = 0;; ++index) {
            CheckValue(index < columns.size() ? columns[index] : nullptr);
            if (!m_token.Is(','))
                return;
            Advance();
        }
    }

    // "insert ... select": each column of every select joined by union takes the value in its place. What follows the
    // values of a select (its tables and conditions) is only compared.
    void CheckSelections(const std::vector<const TextLimitColumn*>& columns)
    {
        while (m_token.Is("select")) {
            Advance();
            SkipWords({"distinct", "all", "straight_join"});
            CheckValues(columns);
            for (int depth = 0; m_token.Kind != Token::End && !(depth == 0 && m_token.Is("union")); Advance())
                depth += m_token.Is('(') ? 1 : m_token.Is(')') ? -1 : 0;
            SkipWords({"union", "all", "distinct"});
        }
    }

    void CheckUpdate()
    {
        Advance();
        SkipWords({"low_priority", "ignore"});
        Target target;
        while (m_token.Kind != Token::End && !m_token.Is("set")) {
            if (m_token.Kind != Token::Word || IsJoinWord()) {
                Advance();
                continue;
            }
            const TextLimitTable* table = FindTable(m_token.Spelling);
            Advance();
            if (m_token.Is("as"))
                Advance();
            QByteArrayView alias;
            if (m_token.Kind == Token::Word && !IsJoinWord() && !m_token.Is("set")) {
                alias = m_token.Spelling;
                Advance();
            }
            if (table)
                target.Tables.push_back({alias.isEmpty() ? QByteArrayView(table->Name) : alias, table});
            if (m_token.Is("on"))
                SkipCondition();
        }
        if ((target.Tables.empty() && !m_unchecked) || !m_token.Is("set"))
            return;
        Advance();
        CheckAssignments(target);
    }

    bool IsJoinWord() const
    {
        for (const char* word : {"join", "inner", "left", "right", "outer", "cross", "straight_join", "natural"}) {
            if (m_token.Is(word))
                return true;
        }
        return false;
    }

    void SkipCondition()
    {
        for (int depth = 0; m_token.Kind != Token::End; Advance()) {
            if (depth == 0 && (m_token.Is(',') || m_token.Is("set") || IsJoinWord()))
                return;
            depth += m_token.Is('(') ? 1 : m_token.Is(')') ? -1 : 0;
        }
    }

    void CheckAssignments(const Target& target)
    {
        while (m_token.Kind == Token::Word) {
            QByteArrayView qualifier;
            QByteArrayView column = m_token.Spelling;
            Advance();
            if (m_token.Is('.')) {
                Advance();
                qualifier = column;
                column = m_token.Spelling;
                Advance();
            }
            if (!m_token.Is('='))
                return;
            Advance();
            CheckValue(target.Find(qualifier, column));
            if (!m_token.Is(','))
                return;
            Advance();
        }
    }

    // Reads one value up to the comma, bracket or word that ends it. The check knows the length that three shapes
    // store: a text, nullif(text, ...) and left(text, n); a value that is no text of these shapes is passed on.
    void CheckValue(const TextLimitColumn* column)
    {
        std::array<Token, 6> head;
        qsizetype tokens = 0;
        // A value of one word, such as a number, stores no text that the check could count; most values are numbers.
        if (!m_unchecked && m_token.Kind == Token::Word && !IsEndOfValues()) {
            head[tokens++] = m_token;
            Advance();
            if (m_token.Is(',') || m_token.Is(')'))
                return;
        }
        const qsizetype uncheckedBefore = m_unchecked ? qsizetype(m_unchecked->size()) : 0;
        for (int depth = 0; m_token.Kind != Token::End; Advance(), ++tokens) {
            if (depth == 0 && (m_token.Is(',') || m_token.Is(')') || IsEndOfValues()))
                break;
            depth += m_token.Is('(') ? 1 : m_token.Is(')') ? -1 : 0;
            if (tokens < qsizetype(head.size()))
                head[tokens] = m_token;
            if (m_unchecked && m_token.Kind == Token::Text)
                m_unchecked->push_back(m_token.Spelling.toByteArray());
        }
        const std::optional<qsizetype> stored = StoredLength(head, tokens);
        const bool holdsNoText = (column && column->Length == 0) || IsHash(head, tokens);
        if (m_unchecked && (holdsNoText || (column && stored)))
            m_unchecked->resize(uncheckedBefore);
        if (column && stored && *stored > column->Length && !m_unchecked)
            throw Error(TextTooLongText(column->Caption, column->Length));
    }

    // A password is stored as its hash, of one length whatever the password.
    static bool IsHash(const std::array<Token, 6>& head, qsizetype tokens)
    {
        return tokens == 4 && head[0].Is("password") && head[1].Is('(') && head[2].Kind == Token::Text &&
               head[3].Is(')');
    }

    static std::optional<qsizetype> StoredLength(const std::array<Token, 6>& head, qsizetype tokens)
    {
        if (tokens == 1 && head[0].Kind == Token::Text)
            return head[0].Length;
        if (head[0].Is("nullif") && head[1].Is('(') && head[2].Kind == Token::Text)
            return head[2].Length;
        if (tokens == 6 && head[0].Is("left") && head[1].Is('(') && head[2].Kind == Token::Text && head[3].Is(',') &&
            head[4].Kind == Token::Word && head[5].Is(')')) {
            bool isNumber = false;
            const qsizetype kept = head[4].Spelling.toLongLong(&isNumber);
            if (isNumber)
                return std::min(head[2].Length, kept);
        }
        return std::nullopt;
    }

    bool IsEndOfValues() const
    {
        return m_token.Is("where") || m_token.Is("on") || m_token.Is("order") || m_token.Is("limit") ||
               m_token.Is("from") || m_token.Is("union");
    }

    Lexer m_lexer;
    Token m_token;
    std::vector<QByteArray>* m_unchecked;
};

} // namespace

void SetTextLimits(std::vector<TextLimitTable> tables)
{
    Limits& limits = Registry();
    limits.Tables = std::move(tables);
    limits.ByName.clear();
    for (const TextLimitTable& table : limits.Tables)
        limits.ByName.insert(table.Name.toLower(), &table);
}

void CheckTextLimits(const QByteArray& statement)
{
    // Without a quote there is no text to measure: most writes of the ledger are numbers only.
    if (Registry().Tables.empty() || (!statement.contains('\'') && !statement.contains('"')))
        return;
    Checker(statement).Run();
}

std::vector<QByteArray> UncheckedTexts(const QByteArray& statement)
{
    std::vector<QByteArray> unchecked;
    Checker(statement, &unchecked).Run();
    return unchecked;
}

QString TextTooLongText(const QString& caption, qsizetype length)
{
    const qsizetype lastTwo = length % 100;
    const qsizetype last = length % 10;
    const char* characters = length == 1                                                  ? "znak"
                             : (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) ? "znaki"
                                                                                          : "znaków";
    return QString("Pole „%1” może mieć najwyżej %2 %3").arg(caption).arg(length).arg(characters);
}
