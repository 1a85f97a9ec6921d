#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// An installed font as a field. Scene data gives its name: "Andika", "Vollkorn-Medium".
class FontRef {
public:
    FontRef() = default;
    FontRef(const Font& font) : font_(&font) {}
    /// Throws for a font that is not installed.
    FontRef(const std::string& name) : font_(&Font::Get(name)) {}
    FontRef(const char* name) : font_(&Font::Get(name)) {}
    static FontRef FromYaml(const Yaml& node);

    const Font& Get() const { return font_ ? *font_ : Font::Default(); }
    bool operator==(const FontRef& other) const { return &Get() == &other.Get(); }

private:
    const Font* font_ = nullptr;
};

/// Shaped, wrapped text in a rectangle. It is never cut off: what does not fit shrinks to `minSize`, then spills.
class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);

    const std::string& Content() const { return text; }
    void SetContent(std::string content) { text = std::move(content); }
    void SetFont(FontRef newFont) { font = newFont; }

    /// The width of the longest line when nothing wraps or shrinks.
    float PreferredWidth() const;
    /// The height needed at the rectangle's present width when nothing shrinks.
    float PreferredHeight() const;
    /// The text as it is drawn.
    const TextLayout& Fitted() const;
    /// Whether it leaves its rectangle, or a word had to be cut, even after shrinking.
    bool Overflows() const { return !Fits(Fitted(), GetRect().Size()); }

    std::string text;
    FontRef font;
    /// The em, in interface units.
    float size = 32;
    /// Above 0, the text shrinks as far as this size to fit its rectangle.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    float lineSpacing = 1;
    bool wrap = true;

protected:
    void Paint(Painter& painter, const Rect& rect, Color tint) override;

private:
    /// A layout and what it was made from.
    struct Memo {
        std::string text;
        TextStyle style{.font = nullptr};
        Vec3 limits{0};
        TextLayout layout;
    };

    static bool Fits(const TextLayout& layout, Vec2 room);
    TextStyle Style(bool wrapped) const;
    /// `limits` is the room's width and height, and the least scale to try.
    const TextLayout& Recall(Memo& memo, const TextStyle& style, Vec3 limits) const;

    mutable Memo unwrapped_;
    mutable Memo unshrunk_;
    mutable Memo shrunk_;
};

}  // namespace engine
