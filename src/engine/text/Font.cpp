/*
 * Opens installed fonts and gives their glyphs as shaped runs, pixel coverage or polygons. Find
 * opens a font once, with FreeType for outlines and HarfBuzz for shaping, and keeps it for later
 * calls. Shape turns characters into glyph numbers, which Rasterise and Outline take. Outlines and
 * advances come in font units and are scaled here, with the em as common measure. A FreeType face
 * has one glyph slot that each load overwrites, so the methods that use outlines hold the font's
 * mutex.
 */
#include "engine/text/Font.h"

#include "engine/text/Rasteriser.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype";
constexpr std::string_view kDefaultFont = "Andika";

/// For symbols that the others lack. Its file is not named as theirs are.
constexpr std::string_view kSymbolFont = "DejaVuSans";

// "Vollkorn-MediumItalic" gives vollkorn/Vollkorn-MediumItalic.ttf under the font folder, and
// "Andika" gives andika/Andika-Regular.ttf. Without a dash, substr takes the whole name as the
// family.
std::string FileOf(std::string_view name) {
    if (name == kSymbolFont) return fmt::format("{}/dejavu/{}.ttf", kFontFolder, name);
    const size_t dash = name.find('-');
    std::string folder(name.substr(0, dash));
    // The unsigned char matters: tolower is undefined for negative values.
    std::ranges::transform(folder, folder.begin(), [](unsigned char c) { return std::tolower(c); });
    return fmt::format("{}/{}/{}{}.ttf", kFontFolder, folder, name, dash == name.npos ? "-Regular" : "");
}

/// Collects the lines and curves of an outline as polygons.
struct Flattener {
    std::vector<Contour> contours;
    float scale;
    int steps;

    glm::vec2 Point(const FT_Vector* at) const { return glm::vec2(at->x, at->y) * scale; }

    // Runs from the contour's last point to `end`. With 4 steps it adds the points at t = 0.25,
    // 0.5 and 0.75, then `end` itself and not a computed point, so that a closing curve meets the
    // start exactly and Outline can drop the repeated point.
    void AddCubic(glm::vec2 first, glm::vec2 second, glm::vec2 end) {
        const glm::vec2 start = contours.back().back();
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float u = 1 - t;
            contours.back().push_back(u * u * u * start + 3 * u * t * (u * first + t * second) + t * t * t * end);
        }
        contours.back().push_back(end);
    }

    // FreeType calls these four functions while it walks an outline, with `user` carrying the
    // Flattener; a result other than 0 would stop the walk. Each contour begins with a move, so
    // the others can rely on contours.back() having a point.
    static int Move(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.contours.push_back({self.Point(to)});
        return 0;
    }
    static int Line(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.contours.back().push_back(self.Point(to));
        return 0;
    }
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        const glm::vec2 middle = self.Point(control);
        const glm::vec2 end = self.Point(to);
        // A quadratic curve equals the cubic whose control points lie two thirds of the way from
        // each end to the single control point. With ends at 0 and control at 3, both land at 2,
        // and either curve reaches 1.5 halfway.
        self.AddCubic(glm::mix(self.contours.back().back(), middle, 2.f / 3), glm::mix(end, middle, 2.f / 3), end);
        return 0;
    }
    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.AddCubic(self.Point(first), self.Point(second), self.Point(to));
        return 0;
    }
};

}  // namespace

// Owns the handles of both libraries. They open the same file, so a glyph number from the shaper
// is valid for the outlines. Each font has a FreeType library of its own, so loading from two
// fonts at once shares no state.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;

    ~Face() {
        hb_font_destroy(shaper);
        // Also frees the face opened from the library. Both calls accept null, so a Face whose
        // Open failed can be destroyed.
        FT_Done_FreeType(library);
    }

    bool Open(const std::string& file) {
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &outlines) != 0) return false;
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        shaper = hb_font_create(face);
        // HarfBuzz counts references: the font holds the face and the face holds the blob, so only
        // the references made here are dropped.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return true;
    }

    float EmsPerUnit() const { return 1.f / outlines->units_per_EM; }

    /// Unhinted, so that a text has the same shape and width at every size.
    FT_Outline* Load(unsigned glyph) const {
        // The outline lies in the face's glyph slot, in font units. It is valid only until the
        // next load, and callers may change it.
        return FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_SCALE) == 0 ? &outlines->glyph->outline : nullptr;
    }
};

const Font* Font::Find(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
    const std::scoped_lock lock(mutex);
    // The entry is made before the file is tried, so a font that is not installed is remembered as
    // null and not looked for again. Each Font sits behind its own pointer, so those handed out
    // stay valid as the map grows.
    const auto [entry, isNew] = fonts.try_emplace(std::string(name));
    if (isNew) {
        auto face = std::make_unique<Face>();
        if (face->Open(FileOf(name))) entry->second.reset(new Font(entry->first, std::move(face)));
    }
    return entry->second.get();
}

const Font& Font::Get(std::string_view name) {
    if (const Font* font = Find(name)) return *font;
    throw std::runtime_error(fmt::format("The font '{}' is not installed ({})", name, FileOf(name)));
}

const Font& Font::Default() {
    static const Font& font = Get(kDefaultFont);
    return font;
}

Font::Font(std::string name, std::unique_ptr<Face> face) : name_(std::move(name)), face_(std::move(face)) {
    if (const FT_Outline* capital = face_->Load(FT_Get_Char_Index(face_->outlines, 'H'))) {
        FT_BBox box;
        FT_Outline_Get_CBox(capital, &box);
        // Measured from the baseline to the top of the H: 1400 units in a font of 2000 to the em
        // give 0.7. It stays 0 if the glyph cannot be loaded.
        capHeight_ = static_cast<float>(box.yMax) * face_->EmsPerUnit();
    }
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(face_->shaper, character, &glyph) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    // Vollkorn's own figures are old-style, whose 0 and 1 are too easily misread in a clue.
    static const hb_feature_t kLiningFigures{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START,
                                             HB_FEATURE_GLOBAL_END};
    // Copied because char32_t and HarfBuzz's code type are distinct, though equally wide.
    const std::vector<hb_codepoint_t> characters(text.begin(), text.end());
    const auto length = static_cast<int>(characters.size());
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), characters.data(), length, 0, length);
    // Set before the guess, which fills in only what is still unset: script and language are
    // guessed, the direction stays left to right.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face_->shaper, buffer.get(), &kLiningFigures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float scale = face_->EmsPerUnit();
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph number. The cluster is an index into `text`, as
        // the characters were added from 0; a ligature of characters 3 and 4 reports 3.
        glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster),
                     static_cast<float>(positions[i].x_advance) * scale,
                     glm::vec2(positions[i].x_offset, positions[i].y_offset) * scale};
    }
    return glyphs;
}

Coverage Font::Rasterise(unsigned glyph, float pixelSize, float shift) const {
    const std::scoped_lock lock(mutex_);
    FT_Outline* outline = face_->Load(glyph);
    if (!outline) return {};
    // From font units to 64ths of a pixel: at 16 pixels and 2048 units to the em the scale is 0.5,
    // so 1000 units become 500, or 7.8 pixels.
    const float scale = pixelSize * face_->EmsPerUnit() * kFreeTypePixel;
    for (int i = 0; i < outline->n_points; ++i) {
        FT_Vector& point = outline->points[i];
        // Overwrites the points in the glyph slot, which the next load fills afresh. A shift of
        // 0.25 adds 16 to each x.
        point = {std::lround(static_cast<float>(point.x) * scale + shift * kFreeTypePixel),
                 std::lround(static_cast<float>(point.y) * scale)};
    }
    return FillOutline(*outline);
}

std::vector<Contour> Font::Outline(unsigned glyph, int curveSteps) const {
    const std::scoped_lock lock(mutex_);
    FT_Outline* outline = face_->Load(glyph);
    if (!outline) return {};
    const FT_Outline_Funcs steps{Flattener::Move, Flattener::Line, Flattener::Conic, Flattener::Cubic, 0, 0};
    Flattener flattener{{}, face_->EmsPerUnit(), curveSteps};
    FT_Outline_Decompose(outline, &steps, &flattener);
    for (Contour& contour : flattener.contours) {
        // Repeated neighbours go first, then a last point equal to the first, since a Contour
        // closes by itself. What has fewer than three points left encloses nothing and is dropped.
        contour.erase(std::unique(contour.begin(), contour.end()), contour.end());
        if (contour.size() > 1 && contour.front() == contour.back()) contour.pop_back();
    }
    std::erase_if(flattener.contours, [](const Contour& contour) { return contour.size() < 3; });
    // A member of a local is not moved on return by itself; without std::move the contours would
    // be copied.
    return std::move(flattener.contours);
}

}  // namespace engine
