/*
 * Expands YAML templates against small assets defined in the fixture and compares the resulting
 * text, then checks that mistakes throw an AssetError. Its message has to begin with the name and
 * line of the source at fault, which may be an included asset.
 */
#include "engine/base/Templates.h"

#include "engine/base/Assets.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Templates : public EngineTest {
protected:
    Templates() {
        // label defaults to null, and a key whose value is null is left out of the result.
        Assets::Define("test/crate",
                       "params: {size: 2, label: ~}\nCrate: {size: $size, label: $label}\nchildren: [lid]");
        Assets::Define("test/pair", "[a, b]");
        Assets::Define("test/needy", "params: {id: required}");
        Assets::Define("test/loop", "children:\n  - use: test/loop");
        Assets::Define("test/kit", "peg: {params: {n: 1}, n: $n}");
    }
};

TEST_F(Templates, Expand) {
    // Lists such as children are joined, while single values are replaced. In the loop i runs over
    // 0 and 1, and only the pair (0, a) fails the condition; (0, b) gives 0 * 10 + 1 = 1. The
    // remainder takes the sign of the divisor: -2.5 * 4 is -10, and -10 % 3 is 2.
    const std::pair<const char*, const char*> cases[] = {
        {"{use: test/crate}", "{Crate: {size: 2}, children: [lid]}"},
        {"{use: test/crate, with: {label: x}, Crate: {size: 5}, children: [key]}",
         "{Crate: {size: 5, label: x}, children: [lid, key]}"},
        {"[{use: test/pair}, {use: test/pair, at: 1}]", "[a, b, {children: [a, b], at: 1}]"},
        {"{use: test/kit#peg, with: {n: 3}}", "{n: 3}"},
        {"[{for: {i: 2, s: [a, b]}, if: $(i or s == 'b'), $s: $(i * 10 + s_index)}]", "[{b: 1}, {a: 10}, {b: 11}]"},
        {"{let: {v: [1, 2.5]}, a: $(-v.y * (2 + max(v.0; 2)) % 3), b: n$(v.x)th $$5, c: [{splice: $v}, 3]}",
         "{a: 2, b: n1th $5, c: [1, 2.5, 3]}"},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(ExpandTemplates(Yaml::Parse(text)).ToString(), expanded);
}

TEST_F(Templates, MistakesNameFileAndLine) {
    // The last case would yield nothing, since c runs zero times, but a and b alone make almost
    // 100 million rounds.
    const std::pair<std::string, const char*> cases[] = {
        {"a: 1\nb: [1, 2\nc: 3", "bad:3:"},
        {"a: 1\na: 2", "bad:2: the key 'a' is given twice"},
        {std::string(5000, '['), "bad:1:"},
        {"use: test/loop", "assets/test/loop.yaml:2: 'test/loop' includes itself"},
        {"\nuse: test/crat", "bad:2: unknown asset 'test/crat' (nearest: 'test/crate')"},
        {"{use: test/crate, with: {sise: 1}}", "bad:1: unknown parameter 'sise' (nearest: 'size')"},
        {"{use: test/needy}", "bad:1: the parameter 'id' must be given"},
        {"a: $(1 / 0)", "bad:1: the result is not a number"},
        {"a: $(1 +", "bad:1: expected a value"},
        {"a: $" + std::string(5000, '('), "bad:1: the expression is too long"},
        {"[{for: {a: 9999, b: 9999, c: 0}}]", "bad:1: the document expands without measure"},
    };
    for (const auto& [text, message] : cases) {
        const std::string& source = text;
        EXPECT_THAT([&] { ExpandTemplates(Yaml::Parse(source, "bad")); },
                    testing::ThrowsMessage<AssetError>(testing::StartsWith(message)));
    }
}

}  // namespace
}  // namespace engine
