#include "writer_scan.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <set>
#include <vector>

namespace {

// Comments become spaces, and literals empty, so that no brace or name inside them counts.
QString CodeOnly(const QString& text)
{
    QString code;
    code.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const QStringView rest = QStringView(text).mid(at);
        if (rest.startsWith(u"//")) {
            at = text.indexOf('\n', at);
            if (at < 0)
                break;
        } else if (rest.startsWith(u"/*")) {
            const qsizetype end = text.indexOf("*/", at + 2);
            at = end < 0 ? text.size() : end + 2;
            code += ' ';
        } else if (rest.startsWith(u"R\"")) {
            const qsizetype open = text.indexOf('(', at);
            const QString close = ')' + text.mid(at + 2, open - at - 2) + '"';
            const qsizetype end = text.indexOf(close, open);
            at = end < 0 ? text.size() : end + close.size();
            code += "\"\"";
        } else if (rest.front() == '"' || (rest.front() == '\'' && !(at > 0 && text[at - 1].isLetterOrNumber()))) {
            const QChar quote = rest.front();
            for (++at; at < text.size() && text[at] != quote; ++at) {
                if (text[at] == '\\')
                    ++at;
            }
            ++at;
            code += quote;
            code += quote;
        } else {
            code += text[at++];
        }
    }
    return code;
}

enum class Scope { Namespace, Anonymous, Class, Function, Other };

struct Function {
    QString Name; // as written at its definition, perhaps qualified
    QString File;
    QString Body;
    bool Public = false;
};

// The head of a block: what stands between the last statement, block or brace and its opening brace.
Scope ScopeOf(const QString& head, QString& name)
{
    static const QRegularExpression anonymous(R"(\bnamespace\s*$)");
    static const QRegularExpression named(R"(\bnamespace\s+[\w:]+\s*$)");
    static const QRegularExpression function(
        R"(([A-Za-z_~][\w~]*(?:::[A-Za-z_~][\w~]*)*)\s*\(.*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:->[^;{}]*)?$)",
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression type(R"(\b(class|struct|union|enum)\b)");
    // A named lambda, such as `inline constexpr auto InsertDefect = [](...) { ... };`, counts as a function.
    static const QRegularExpression lambda(
        R"(\bauto\s+([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*(?:\(.*\))?\s*(?:->[^;{}]*)?$)",
        QRegularExpression::DotMatchesEverythingOption);
    if (anonymous.match(head).hasMatch())
        return Scope::Anonymous;
    if (const QRegularExpressionMatch match = lambda.match(head); match.hasMatch()) {
        name = match.captured(1);
        return Scope::Function;
    }
    if (named.match(head).hasMatch())
        return Scope::Namespace;
    if (const QRegularExpressionMatch match = function.match(head); match.hasMatch()) {
        // The first name that is called in the head: the function's, not that of its return type's arguments.
        static const QRegularExpression firstCall(R"(([A-Za-z_~][\w~]*(?:::[A-Za-z_~][\w~]*)*)\s*\()");
        name = firstCall.match(head).captured(1);
        return Scope::Function;
    }
    return type.match(head).hasMatch() ? Scope::Class : Scope::Other;
}

void CollectFunctions(const QString& file, const QString& code, std::vector<Function>& functions)
{
    struct Open {
        Scope Kind;
        qsizetype Start;
        QString Name;
    };
    std::vector<Open> open;
    qsizetype headStart = 0;
    int parentheses = 0; // open ones in the head, where a brace is an initializer such as a default argument
    const auto outside = [&] {
        return std::ranges::all_of(open, [](const Open& each) {
            return each.Kind == Scope::Namespace || each.Kind == Scope::Anonymous || each.Kind == Scope::Class;
        });
    };
    for (qsizetype at = 0; at < code.size(); ++at) {
        const QChar c = code[at];
        if ((c == '(' || c == ')') && outside()) {
            parentheses += c == '(' ? 1 : -1;
        } else if ((c == '{' || c == '}') && parentheses > 0) {
            continue;
        } else if (c == ';') {
            headStart = at + 1;
        } else if (c == '{') {
            QString name;
            const Scope kind = outside() ? ScopeOf(code.mid(headStart, at - headStart).trimmed(), name) : Scope::Other;
            open.push_back({kind, at, name});
            headStart = at + 1;
        } else if (c == '}' && !open.empty()) {
            const Open block = open.back();
            open.pop_back();
            headStart = at + 1;
            if (block.Kind != Scope::Function)
                continue;
            const bool inside = std::ranges::any_of(
                open, [](const Open& each) { return each.Kind == Scope::Anonymous || each.Kind == Scope::Class; });
            const QString head = code.mid(qMax<qsizetype>(0, block.Start - 200), 200);
            functions.push_back({.Name = block.Name,
                                 .File = file,
                                 .Body = code.mid(block.Start, at - block.Start),
                                 .Public = !inside && !block.Name.contains("::") &&
                                           !head.section(';', -1).contains(QRegularExpression(R"(\bstatic\b)"))});
        }
    }
}

QString ShortName(const QString& name)
{
    return name.section("::", -1);
}

} // namespace

std::map<QString, QString> FindPublicWriters(const QString& sourceFolder)
{
    std::vector<Function> functions;
    std::map<QString, QString> headers; // the code of each header of the data layer
    for (QDirIterator files(sourceFolder + "/data", {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString relative = path.mid(sourceFolder.size() + 1);
        const QString code = CodeOnly(QString::fromUtf8(file.readAll()));
        if (path.endsWith(".h"))
            headers[relative] = code;
        CollectFunctions(relative, code, functions);
    }

    std::set<QString> writers{"LockedWrite"};
    static const QRegularExpression call(R"(\b([A-Za-z_]\w*)\s*[(<])");
    for (bool grown = true; grown;) {
        grown = false;
        for (const Function& function : functions) {
            if (writers.contains(ShortName(function.Name)))
                continue;
            for (const QRegularExpressionMatch& match : call.globalMatch(function.Body)) {
                if (writers.contains(match.captured(1))) {
                    writers.insert(ShortName(function.Name));
                    grown = true;
                    break;
                }
            }
        }
    }

    std::map<QString, QString> found;
    for (const Function& function : functions) {
        if (!function.Public || !writers.contains(function.Name) || function.Name == "LockedWrite")
            continue;
        const QRegularExpression declaration("\\b" + function.Name + "\\s*(\\(|=\\s*\\[)");
        for (const auto& [header, code] : headers) {
            if (code.contains(declaration)) {
                found[function.Name] = header;
                break;
            }
        }
    }
    return found;
}
