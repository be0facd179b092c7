/*
 * Expands templates in three steps, and a template that does not parse produces no output. First
 * stripControlLines removes the line breaks of lines that hold only a control tag and records
 * where each removed break was. Then Parser turns that prepared text into a tree of Node. Finally
 * render walks the tree with a private copy of the variables, which for loops change while they
 * run. An expression that cannot be read throws BadExpression. render turns it into a
 * SqlTemplateError, and PreparedText::lineAt names the template line by counting both the line
 * breaks still in the text and the removed ones.
 */
#include "core/database/SqlTemplate.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace pinvale {
namespace {

// Node is declared ahead because Nodes, a vector of owning pointers to Node, is itself a field of
// Node.
struct Node;
using Nodes = std::vector<std::unique_ptr<Node>>;

struct Node
{
    // Text is the default because addText sets only the text.
    enum class Kind { Text, Value, For, If } kind = Kind::Text;
    QString text;        // Text: the text; Value: the expression; For: the variable; If: the condition
    QString first, last; // For: range bounds (numbers or expressions)
    QString join;        // For: separator between copies
    // render uses this to name the template line of a failing expression, and failAt uses it to
    // name the line of an unbalanced block.
    qsizetype at = 0;    // where the tag starts in the prepared text
    // For and If render body; otherwise is If's {{else}} branch, and when it is empty a false
    // condition outputs nothing.
    Nodes body, otherwise;
};

// The template with its control lines folded away, and where each folded line break was, so that a place in the
// prepared text can still be named by its line in the template.
struct PreparedText
{
    QString text;
    // Each entry is the prepared text's size right after a control tag whose line break was
    // removed.
    std::vector<qsizetype> foldedBreaks; // positions in `text`, ascending

    int lineAt(qsizetype pos) const
    {
        const auto folded = std::upper_bound(foldedBreaks.begin(), foldedBreaks.end(), pos) - foldedBreaks.begin();
        // pos is clamped so first() never reads past the text.
        return 1 + int(QStringView(text).first(std::min(pos, text.size())).count(u'\n')) + int(folded);
    }
};

// An expression that cannot be read; the node that holds it adds its line.
struct BadExpression
{
    QString why;
};

// No line is known here. render catches the BadExpression for the node being rendered and adds
// that node's line.
[[noreturn]] void fail(const QString& why)
{
    throw BadExpression{why};
}

[[noreturn]] void failAt(const PreparedText& source, qsizetype pos, const QString& why)
{
    throw SqlTemplateError(QStringLiteral("line %1: %2").arg(source.lineAt(pos)).arg(why).toStdString());
}

// Reads one operand: a whole number or a variable, optionally negated.
int operand(const QStringList& tokens, qsizetype& at, const QString& expr, const TemplateVars& vars)
{
    // Only one leading minus is taken. In "--3" the second "-" is neither a number nor a name, so
    // the expression fails.
    const bool negated = at < tokens.size() && tokens[at] == u"-";
    if (negated)
        ++at;
    if (at >= tokens.size())
        fail(QStringLiteral("cannot evaluate \"%1\"").arg(expr));
    const QString& token = tokens[at++];
    bool isNumber = false;
    // A digit run too long for int fails toInt. Its first character is not a letter, so it is
    // reported as an expression that cannot be evaluated.
    int value = token.toInt(&isNumber);
    if (!isNumber) {
        if (!token.front().isLetter() && token.front() != u'_')
            fail(QStringLiteral("cannot evaluate \"%1\"").arg(expr));
        if (!vars.contains(token))
            fail(QStringLiteral("unknown template variable \"%1\"").arg(token));
        value = vars.value(token);
    }
    return negated ? -value : value;
}

// Whole-number arithmetic of operands joined by +, - and *, the product binding first ("b*9+1").
int evaluate(const QString& expr, const TemplateVars& vars)
{
    // \G makes each match start where the last one ended. A character that fits no token stops the
    // scan, so read falls short of expr.size() and the expression fails.
    static const QRegularExpression token(QStringLiteral(R"(\G\s*(\d+|[A-Za-z_]\w*|[-+*])\s*)"));
    QStringList tokens;
    qsizetype read = 0;
    for (auto it = token.globalMatch(expr); it.hasNext();) {
        const auto m = it.next();
        tokens << m.captured(1);
        read = m.capturedEnd();
    }
    // An empty or blank expression yields no tokens and fails too.
    if (tokens.isEmpty() || read != expr.size())
        fail(QStringLiteral("cannot evaluate \"%1\"").arg(expr));
    qsizetype at = 0;
    // The product binds first. For "b*9+1" with b=2, product reads 2*9=18, the loop adds product
    // 1, and the result is 19.
    const auto product = [&] {
        int value = operand(tokens, at, expr, vars);
        while (at < tokens.size() && tokens[at] == u"*") {
            ++at;
            value *= operand(tokens, at, expr, vars);
        }
        return value;
    };
    int value = product();
    // Sums are taken left to right: "5-2-1" gives 2.
    while (at < tokens.size() && (tokens[at] == u"+" || tokens[at] == u"-")) {
        const bool add = tokens[at++] == u"+";
        const int next = product();
        value = add ? value + next : value - next;
    }
    // Leftover tokens fail, as in "3 4", where nothing joins the 4. A trailing operator, as in
    // "3+", already fails in operand.
    if (at != tokens.size())
        fail(QStringLiteral("cannot evaluate \"%1\"").arg(expr));
    return value;
}

// A comparison of two expressions, or an expression alone, which holds when it is not 0.
bool holds(const QString& condition, const TemplateVars& vars)
{
    // The lazy first group splits at the first operator, and the two-character operators come
    // before "<" and ">". So in "k<=0" the split is "k", "<=", "0", not "k", "<", "=0".
    static const QRegularExpression form(QStringLiteral(R"(^\s*(.+?)\s*(==|!=|<=|>=|<|>)\s*(.+?)\s*$)"));
    const auto m = form.match(condition);
    // With no comparison operator, the whole condition is evaluated and any non-zero value holds.
    if (!m.hasMatch())
        return evaluate(condition, vars) != 0;
    const int a = evaluate(m.captured(1), vars);
    const int b = evaluate(m.captured(3), vars);
    const QString op = m.captured(2);
    if (op == u"==") return a == b;
    if (op == u"!=") return a != b;
    if (op == u"<=") return a <= b;
    if (op == u">=") return a >= b;
    if (op == u"<") return a < b;
    return a > b;
}

// The text a choice "condition ? yes : no" gives, or nothing when the tag is no choice. Each side is a word run
// without ':' and '"' (trimmed), or a quoted text that may hold them or be empty.
std::optional<QString> chosenText(const QString& tag, const TemplateVars& vars)
{
    static const QRegularExpression form(QStringLiteral(
        R"re(^([^?"]+)\?\s*(?:"([^"]*)"|([^:"\s](?:[^:"]*[^:"\s])?))\s*:\s*(?:"([^"]*)"|([^:"\s](?:[^:"]*[^:"\s])?))\s*$)re"));
    // A tag without '?' is plain arithmetic, so the caller evaluates it instead.
    if (!tag.contains(u'?'))
        return std::nullopt;
    const auto m = form.match(tag);
    // A tag with '?' that fits no choice is an error; it is never read as arithmetic.
    if (!m.hasMatch())
        fail(QStringLiteral("cannot read the choice \"%1\"").arg(tag));
    // Only one capture of each side matches, and the unmatched one is empty, so the concatenation
    // yields that side. Example: {{k==0 ? "" : ", "}} with k=1 gives ", ".
    return holds(m.captured(1), vars) ? m.captured(2) + m.captured(3) : m.captured(4) + m.captured(5);
}

// Drops the line break (and a leading "--") of lines that carry only a control tag.
PreparedText stripControlLines(const QString& text)
{
    // Only a whole line holding a for, if, else or end tag qualifies, with optional indentation,
    // "--" and trailing blanks, and an LF or CRLF ending. The indentation, "--" and break are
    // dropped, while capture 1 keeps the tag so the parser still sees it.
    static const QRegularExpression controlLine(
        QStringLiteral(R"(^[ \t]*(?:--[ \t]*)?(\{\{\s*(?:for\b[^}]*|if\b[^}]*|else|end)\s*\}\})[ \t]*\r?\n)"),
        QRegularExpression::MultilineOption);
    PreparedText prepared;
    qsizetype copied = 0;
    for (auto it = controlLine.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // The text before the line is copied, then the tag alone, then the break's new position is
        // recorded.
        prepared.text += QStringView(text).sliced(copied, m.capturedStart() - copied);
        prepared.text += m.captured(1);
        prepared.foldedBreaks.push_back(prepared.text.size());
        copied = m.capturedEnd();
    }
    prepared.text += QStringView(text).sliced(copied);
    return prepared;
}

// A recursive descent over the prepared text. m_pos only moves forward. Each for and if recurses
// into parseUntil, which returns at the next {{end}} or {{else}}.
class Parser
{
public:
    explicit Parser(const PreparedText& source) : m_source(source), m_text(source.text) {}

    Nodes parseAll()
    {
        QString stop;
        Nodes nodes = parseUntil(stop);
        // An {{end}} or {{else}} at the top level closes no block.
        if (!stop.isEmpty())
            failAt(m_source, m_stopAt, QStringLiteral("unexpected {{%1}}").arg(stop));
        return nodes;
    }

private:
    // Parses until {{end}} or {{else}} (returned in `stop`) or the end of the text.
    Nodes parseUntil(QString& stop)
    {
        static const QRegularExpression forTag(
            QStringLiteral(R"re(^for\s+([A-Za-z_]\w*)\s+in\s+(.+?)\.\.(.+?)(?:\s+join\s+"((?:[^"\\]|\\.)*)")?\s*$)re"));
        Nodes nodes;
        while (m_pos < m_text.size()) {
            const qsizetype open = m_text.indexOf(QStringLiteral("{{"), m_pos);
            if (open < 0) {
                addText(nodes, m_text.mid(m_pos));
                m_pos = m_text.size();
                break;
            }
            addText(nodes, m_text.mid(m_pos, open - m_pos));
            const qsizetype close = m_text.indexOf(QStringLiteral("}}"), open);
            if (close < 0)
                failAt(m_source, open, QStringLiteral("unclosed {{"));
            // The tag is trimmed, so "{{ end }}" closes a block just as "{{end}}" does.
            const QString tag = m_text.mid(open + 2, close - open - 2).trimmed();
            m_pos = close + 2;
            if (tag == u"end" || tag == u"else") {
                stop = tag;
                m_stopAt = open;
                return nodes;
            }
            auto node = std::make_unique<Node>();
            node->at = open;
            if (const auto m = forTag.match(tag); m.hasMatch()) {
                node->kind = Node::Kind::For;
                node->text = m.captured(1);
                node->first = m.captured(2);
                node->last = m.captured(3);
                node->join = m.captured(4).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
                QString inner;
                node->body = parseUntil(inner);
                // A for body must end in {{end}}; an {{else}} inside a for fails here.
                if (inner != u"end")
                    failAt(m_source, open, QStringLiteral("{{for %1}} without {{end}}").arg(node->text));
            } else if (tag.startsWith(QStringLiteral("if "))) {
                node->kind = Node::Kind::If;
                node->text = tag.mid(3);
                QString inner;
                node->body = parseUntil(inner);
                // The else branch runs to the next {{end}}. A second {{else}} leaves inner as
                // "else" and fails below.
                if (inner == u"else")
                    node->otherwise = parseUntil(inner);
                if (inner != u"end")
                    failAt(m_source, open, QStringLiteral("{{if %1}} without {{end}}").arg(node->text));
            } else {
                node->kind = Node::Kind::Value;
                node->text = tag;
            }
            nodes.push_back(std::move(node));
        }
        return nodes;
    }

    // Empty runs, such as between two adjacent tags, make no node.
    static void addText(Nodes& nodes, const QString& text)
    {
        if (text.isEmpty())
            return;
        auto node = std::make_unique<Node>();
        node->text = text;
        nodes.push_back(std::move(node));
    }

    // Parser holds references, so the PreparedText must outlive it, as the local in
    // expandSqlTemplate does.
    const PreparedText& m_source;
    const QString& m_text;
    qsizetype m_pos = 0;
    qsizetype m_stopAt = 0; // where the last {{end}} or {{else}} stood
};

void render(const Nodes& nodes, TemplateVars& vars, QString& out, const PreparedText& source)
{
    for (const auto& node : nodes) {
        try {
            switch (node->kind) {
            case Node::Kind::Text:
                out += node->text;
                break;
            case Node::Kind::Value:
                if (const auto chosen = chosenText(node->text, vars))
                    out += *chosen;
                else
                    out += QString::number(evaluate(node->text, vars));
                break;
            case Node::Kind::If:
                // Only the chosen branch is rendered, so an unknown variable in the other branch
                // is never an error.
                render(holds(node->text, vars) ? node->body : node->otherwise, vars, out, source);
                break;
            case Node::Kind::For: {
                // Both bounds are evaluated once, and when first > last the body renders nothing.
                // Example: "1..3 join \", \"" gives body, ", ", body, ", ", body.
                const int first = evaluate(node->first, vars);
                const int last = evaluate(node->last, vars);
                // The loop variable shadows an outer one, which is restored afterwards; a new one
                // is removed so it does not leak past {{end}}.
                const bool shadowed = vars.contains(node->text);
                const int saved = vars.value(node->text);
                for (int v = first; v <= last; ++v) {
                    if (v > first)
                        out += node->join;
                    vars.insert(node->text, v);
                    render(node->body, vars, out, source);
                }
                if (shadowed)
                    vars.insert(node->text, saved);
                else
                    vars.remove(node->text);
                break;
            }
            }
        } catch (const BadExpression& e) {
            // A SqlTemplateError from a nested node is not a BadExpression and passes through, so
            // the innermost node's line is kept.
            failAt(source, node->at, e.why);
        }
    }
}

} // namespace

QString expandSqlTemplate(const QString& text, const TemplateVars& vars)
{
    const PreparedText prepared = stripControlLines(text);
    Parser parser(prepared);
    const Nodes nodes = parser.parseAll();
    // Loop variables are written into a copy, never into the caller's hash.
    TemplateVars scope = vars;
    QString out;
    out.reserve(prepared.text.size() * 2);
    render(nodes, scope, out, prepared);
    return out;
}

} // namespace pinvale
