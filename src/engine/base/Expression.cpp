/*
 * Expands `$` placeholders in template text. Substitute copies the plain text and hands each
 * placeholder either to Scope::Lookup or, when it is parenthesised, to a Calculator, which parses
 * and evaluates in a single pass without building a tree. The calculator advances the caller's own
 * view of the text, so Substitute carries on right behind the closing parenthesis. Values stay
 * Yaml throughout: numbers are formatted back to text after each operation, while lists and maps
 * pass through whole.
 */
#include "engine/base/Expression.h"

#include <fmt/core.h>

#include <map>

#include "engine/base/Strings.h"

namespace engine {
namespace {

bool IsNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

/// The length of the name, dotted path or number that the text begins with.
size_t WordLength(std::string_view text) {
    // A dot belongs to the word only when a name letter follows, so "$name." leaves the full stop
    // in the text and "size.x" is one word.
    size_t length = 0;
    while (length < text.size() && (IsNameLetter(text[length]) || (text[length] == '.' && length + 1 < text.size() &&
                                                                   IsNameLetter(text[length + 1])))) {
        ++length;
    }
    return length;
}

Yaml Member(const Yaml& value, const std::string& key, SourceLocation where) {
    if (value.IsMap()) return value.Has(key) ? value[key] : Yaml();
    // One number stands for a whole vector.
    if (!value.IsList()) return value;
    // Both "y" and "1" select the second item. A key that is neither an axis nor a number becomes
    // -1, which as a size_t is larger than any list and so fails the range check.
    const size_t axis = key.size() == 1 ? std::string_view("xyzw").find(key[0]) : key.npos;
    const size_t index = axis != key.npos ? axis : static_cast<size_t>(ParseInt(key).value_or(-1));
    if (index >= value.Items().size()) where.Fail(fmt::format("{} has no item '{}'", value.ToString(), key));
    return value.Items()[index];
}

/// Recursive descent, one method for each level of precedence.
class Calculator {
public:
    Calculator(std::string_view& text, const Scope& scope, SourceLocation where)
        : text_(text), scope_(scope), where_(where) {}

    // Each nested level of an expression passes through here again, so the operand limit bounds
    // the depth of recursion as well as the length.
    Yaml Operand() {
        constexpr int kMaxOperands = 500;
        if (++operands_ > kMaxOperands) where_.Fail("the expression is too long");
        // Minus takes just the next operand, so -2 * 3 is (-2) * 3, while `not` below takes a
        // whole comparison: not a == b means not (a == b).
        if (Accept("-")) return Number(-ToNumber(Operand()));
        if (AcceptWord("not")) return Truth(!IsTrue(Comparison()));
        if (Accept("(")) {
            Yaml value = Either();
            Expect(")");
            return value;
        }
        if (Accept("'")) {
            // Spaces inside the quotes are kept. Without a closing quote this takes all the
            // remaining text, and Expect then reports the error.
            Yaml quoted = Yaml::Scalar(Consume(text_.find('\'')), where_);
            Expect("'");
            return quoted;
        }
        // The dollar sign is optional inside an expression. The call also skips the spaces before
        // the word, which Consume would not do.
        Accept("$");
        const std::string word = Consume(WordLength(text_));
        if (word.empty()) where_.Fail(fmt::format("expected a value at '{}'", text_));
        // Numbers, true, false and pi are recognised before the scope is asked, so a parameter
        // with such a name cannot be read from here.
        if (ParseNumber(word) || word == "true" || word == "false") return Yaml::Scalar(word, where_);
        if (word == "pi") return Number(glm::pi<double>());
        return Accept("(") ? Call(word) : scope_.Lookup(word, where_);
    }

private:
    // Gives the operand that decided the outcome, not true or false, so `title or 'none'` supplies
    // a default. The right side is evaluated even when the left is true, because evaluating is
    // also what moves past its text; an error in it is still raised.
    Yaml Either() {
        Yaml value = Both();
        while (AcceptWord("or")) {
            Yaml other = Both();
            if (!IsTrue(value)) value = std::move(other);
        }
        return value;
    }

    // Like Either: the result is the first false operand, or the last one if all are true.
    Yaml Both() {
        Yaml value = Comparison();
        while (AcceptWord("and")) {
            Yaml other = Comparison();
            if (IsTrue(value)) value = std::move(other);
        }
        return value;
    }

    // Takes at most one comparison, so a < b < c needs parentheses. The two-character signs must
    // be tried first, or "<" would match the start of "<=" and leave the "=" behind.
    Yaml Comparison() {
        Yaml left = Sum();
        if (Accept("==")) return Truth(Equal(left, Sum()));
        if (Accept("!=")) return Truth(!Equal(left, Sum()));
        if (Accept("<=")) return Truth(ToNumber(left) <= ToNumber(Sum()));
        if (Accept(">=")) return Truth(ToNumber(left) >= ToNumber(Sum()));
        if (Accept("<")) return Truth(ToNumber(left) < ToNumber(Sum()));
        if (Accept(">")) return Truth(ToNumber(left) > ToNumber(Sum()));
        return left;
    }

    // Looping instead of recursing groups from the left: 10 - 4 - 3 is 3, not 9.
    Yaml Sum() {
        for (Yaml value = Product();;) {
            if (Accept("+"))
                value = Number(ToNumber(value) + ToNumber(Product()));
            else if (Accept("-"))
                value = Number(ToNumber(value) - ToNumber(Product()));
            else
                return value;
        }
    }

    // Dividing by zero gives infinity or NaN, which Number rejects. The remainder takes the sign
    // of the divisor: -1 % 4 is 3.
    Yaml Product() {
        for (Yaml value = Operand();;) {
            if (Accept("*"))
                value = Number(ToNumber(value) * ToNumber(Operand()));
            else if (Accept("/"))
                value = Number(ToNumber(value) / ToNumber(Operand()));
            else if (Accept("%"))
                value = Number(glm::mod(ToNumber(value), ToNumber(Operand())));
            else
                return value;
        }
    }

    // The opening parenthesis is already consumed. At least one argument is required, and all of
    // them are evaluated before the function is chosen, so an error in the unused branch of `if`
    // still counts. Angles are in degrees, and round takes ties to the even number by default: 2.5
    // gives 2.
    Yaml Call(const std::string& name) {
        static const std::map<std::string, double (*)(double)> kUnary{
            {"sin", [](double x) { return std::sin(glm::radians(x)); }},
            {"cos", [](double x) { return std::cos(glm::radians(x)); }},
            {"tan", [](double x) { return std::tan(glm::radians(x)); }},
            {"sqrt", std::sqrt},
            {"abs", std::fabs},
            {"floor", std::floor},
            {"ceil", std::ceil},
            {"round", std::nearbyint}};

        std::vector<Yaml> given{Either()};
        while (Accept(";") || Accept(",")) given.push_back(Either());
        Expect(")");
        const auto is = [&](std::string_view function, size_t count) {
            return name == function && given.size() == count;
        };
        if (given.size() == 1 && kUnary.contains(name)) return Number(kUnary.at(name)(ToNumber(given[0])));
        if (is("count", 1))
            return Number(given[0].IsScalar() ? 1
                          : given[0].IsMap()  ? given[0].Entries().size()
                                              : given[0].Items().size());
        if (is("min", 2)) return Number(std::min(ToNumber(given[0]), ToNumber(given[1])));
        if (is("max", 2)) return Number(std::max(ToNumber(given[0]), ToNumber(given[1])));
        // Does what a dotted path does, but with a key that can be computed.
        if (is("pick", 2)) return Member(given[0], given[1].AsString(), where_);
        if (is("if", 3)) return given[IsTrue(given[0]) ? 1 : 2];
        where_.Fail(fmt::format("no function '{}' takes {} values", name, given.size()));
    }

    // Two numbers compare by value, so 1.0 equals 1; anything else compares by its text.
    bool Equal(const Yaml& a, const Yaml& b) const {
        return a.IsNumber() && b.IsNumber() ? ToNumber(a) == ToNumber(b) : a.ToString() == b.ToString();
    }

    // Whatever counts as false is 0, including empty text and empty lists; true is 1.
    double ToNumber(const Yaml& value) const {
        if (!IsTrue(value)) return 0;
        if (value.IsScalar() && value.AsString() == "true") return 1;
        if (!value.IsNumber()) where_.Fail("cannot calculate with " + value.ToString());
        return *ParseNumber(value.AsString());
    }

    // Twelve significant digits hide binary rounding, so 0.1 + 0.2 reads 0.3. Adding 0.0 turns
    // negative zero into plain zero, which would otherwise print as "-0".
    Yaml Number(double value) const {
        if (!std::isfinite(value)) where_.Fail("the result is not a number");
        return Yaml::Scalar(fmt::format("{:.12g}", value + 0.0), where_);
    }

    Yaml Truth(bool value) const { return Yaml::Scalar(value ? "true" : "false", where_); }

    std::string Consume(size_t length) {
        std::string taken(text_.substr(0, length));
        text_.remove_prefix(taken.size());
        return taken;
    }

    // Leading spaces are dropped even when the token does not match.
    bool Accept(std::string_view token) {
        Consume(text_.find_first_not_of(' '));
        if (!text_.starts_with(token)) return false;
        text_.remove_prefix(token.size());
        return true;
    }

    // Accepting the empty token skips spaces and always succeeds. The length test then keeps `or`
    // from matching the start of "order".
    bool AcceptWord(std::string_view word) { return Accept("") && WordLength(text_) == word.size() && Accept(word); }

    void Expect(std::string_view token) {
        if (!Accept(token)) where_.Fail(fmt::format("expected {} at '{}'", token, text_));
    }

    std::string_view& text_;
    const Scope& scope_;
    SourceLocation where_;
    int operands_ = 0;
};

}  // namespace

// The nearest scope that has the first key owns the whole path: an inner `size` hides an outer one
// even if it lacks the `x` being asked for.
Yaml Scope::Lookup(std::string_view path, SourceLocation where) const {
    const std::vector<std::string> keys = Split(path, '.');
    const Scope* owner = this;
    while (owner && !owner->values.Has(keys[0])) owner = owner->outer;
    if (!owner) {
        std::vector<std::string> names;
        for (owner = this; owner; owner = owner->outer) {
            for (const auto& entry : owner->values.Entries()) names.push_back(entry.key);
        }
        where.Fail(UnknownName("parameter", keys[0], names));
    }
    Yaml value = owner->values[keys[0]];
    for (size_t i = 1; i < keys.size(); ++i) value = Member(value, keys[i], where);
    return value;
}

bool IsTrue(const Yaml& value) {
    if (value.IsMap()) return !value.Entries().empty();
    if (!value.IsScalar()) return !value.Items().empty();
    const std::string& text = value.AsString();
    // Text that is not a number parses to an empty optional, which differs from 0.0, so ordinary
    // words are true while "0" and "0.00" are false.
    return !text.empty() && text != "false" && ParseNumber(text) != 0.0;
}

// Inserted values are not scanned again, so a `$` inside one stays as it is. A `$` with no name or
// parenthesis after it stands for itself, and "$$" gives one: "cost $$5" becomes "cost $5".
Yaml Substitute(const std::string& text, const Scope& scope, SourceLocation where) {
    std::string result;
    std::string_view rest = text;
    for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
        // True only for a placeholder at the very start. If nothing follows it either, its value
        // is returned unconverted, so "$size" can yield a list.
        const bool opensText = rest.size() == text.size() && dollar == 0;
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        Yaml value;
        if (rest.starts_with('(')) {
            value = Calculator(rest, scope, where).Operand();
        } else if (const size_t length = WordLength(rest)) {
            value = scope.Lookup(rest.substr(0, length), where);
            rest.remove_prefix(length);
        } else {
            value = Yaml::Scalar("$", where);
            if (rest.starts_with('$')) rest.remove_prefix(1);
        }
        if (opensText && rest.empty()) return value;
        result += value.AsString();
    }
    return Yaml::Scalar(result.append(rest), where);
}

}  // namespace engine
