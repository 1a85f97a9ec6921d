/*
 * Picks type and enumerator names out of the text that __PRETTY_FUNCTION__ gives for the templates
 * in the header, so it depends on the compiler's spelling.
 */
#include "engine/base/EnumNames.h"

#include "engine/base/Strings.h"

namespace engine::detail {
namespace {

// The search for the last colon stops at '<', so game::Box<game::Tile> gives Box<game::Tile>, not
// Tile>.
std::string Unqualified(std::string_view name) {
    const size_t colon = name.substr(0, name.find('<')).rfind(':');
    return std::string(colon == name.npos ? name : name.substr(colon + 1));
}

}  // namespace

// "... [with T = game::Tile]"
std::string ParseTypeName(std::string_view signature) {
    const size_t start = signature.find("= ") + 2;
    return Unqualified(signature.substr(start, signature.rfind(']') - start));
}

// "... [with auto ...Values = {(game::Direction)-1, game::Direction::Up, ...}]"; a value without a name is a cast.
std::vector<Enumerator> ParseEnumerators(std::string_view signature, int firstValue) {
    const size_t start = signature.find("= {") + 3;
    std::vector<Enumerator> named;
    int value = firstValue;
    for (const std::string& spelling : Split(signature.substr(start, signature.rfind('}') - start), ',')) {
        const std::string name(Trim(spelling.substr(spelling.rfind(':') + 1)));
        if (name.find(')') == name.npos) named.push_back({name, value});
        // The count also advances past nameless values, which keeps each later name paired with
        // its own number.
        ++value;
    }
    return named;
}

}  // namespace engine::detail
