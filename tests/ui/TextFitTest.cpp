/*
 * Feeds the game's texts page by page into the widgets that show them and measures whether the
 * letters fit, stay readable and keep clear of other parts. SetUp loads the worlds so that the
 * texts their items use can be gathered; KeysOf, Remarks and PagesOf turn them into pages, and a
 * check for each kind of widget shows these and passes the result to ExpectClear, ExpectReadable
 * or ExpectFits. The checks run in turn for each language in one running game, so what one leaves
 * behind is there for the next.
 */
#include "InterfaceTest.h"

#include <regex>

#include "core/DataManager.h"
#include "core/localization/Language.h"
#include "core/localization/LocalizedText.h"
#include "core/platform/PlatformManager.h"
#include "core/services/ServicesManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/services/AchievementsScreen.h"
#include "engine/text/Utf8.h"
#include "engine/ui/ScrollView.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/Item.h"
#include "items/authoring/InventoryCatalogue.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/closeups/LayoutItem.h"
#include "items/inventory/InventoryButton.h"
#include "items/modules/ModuleMonologue.h"
#include "items/modules/ModuleZoom.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/LayoutZoom.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/acts/ActTitleUI.h"
#include "ui/buttons/CloseButton.h"
#include "ui/buttons/ExtraButtons.h"
#include "ui/buttons/TextButton.h"
#include "ui/overlays/TransitionFade.h"
#include "world/WorldsManager.h"
#include "world/data/WorldData.h"
#include "world/data/WorldDataHandler.h"
#include "world/navigation/IconNavButton.h"
#include "world/navigation/NavLabel.h"
#include "world/navigation/NavigationButtons.h"
#include "world/navigation/NavigationManager.h"
#include "world/navigation/NavigationMinimap.h"

namespace game {
namespace {

using Words = std::shared_ptr<LocalizationItem>;

/// Puts the game's own texts into the widgets that show them, with every world loaded beside a bare tile.
class TextFitTest : public InterfaceTest, public testing::WithParamInterface<IVec2> {
protected:
    // The first two ids repeat those in the tile's text in SetUp and must change with them.
    static constexpr int kHighItem = 90101, kCloseUp = 90102, kEyepiece = 25109;
    /// No window on a side that has three is higher than this.
    static constexpr float kWindowOfThree = 250;

    void SetUp() override {
        // Read before DefineWorld adds its own, so that the list holds the game's worlds. `auto`
        // makes a copy, which does not depend on how long the loaded data lives.
        const auto worlds = WorldData::Load()->worlds;
        DefineWorld("Study", "grid: 901\nentrances: [901]", {{901, R"(
Tile: 901
children:
  - {use: items/says, with: {id: 90101, text: Main Menu.Loading}, model: {box: 1}, at: [-4, 4, 4]}
  - {use: items/close-up, with: {id: 90102, text: Main Menu.Loading}, model: {box: 1}})"}});
        StartIn("Study", GetParam());
        // Remarks and LandscapeCloseUps look for modules in the scene, so a world that is not
        // loaded would drop out of the test without a failure.
        for (const WorldObject& world : worlds) WorldsManager::Instance()->FinishLoading(world.name);
    }

    static UIManager& Ui() { return *UIManager::Instance(); }
    static Ref<Item> ItemOf(int id) { return WorldsManager::Instance()->GetItemById(id); }
    static Rect AreaOf(Component& widget) { return RectTransform::Of(widget.Object()).ScreenRect(); }

    /// Where the corner's map may draw its squares: the player's, and one beside it in any direction.
    static Rect MapArea() {
        // Given for a screen of 1920 by 1080 and scaled by the smaller of the two ratios. At 2560
        // by 1080 that is 1, so the reach stays 64 pixels each way; at 1024 by 768 it is 0.53,
        // about 34 pixels.
        constexpr float kReach = 64;
        const Vec2 middle = AreaOf(*Ui().navigationMinimap).Center();
        const float scale = std::min(Screen::Size().x / 1920, Screen::Size().y / 1080);
        return Rect::FromMinMax(middle - kReach * scale, middle + kReach * scale);
    }

    /// A few very long frames.
    static void SkipMotion() {
        for (int frame = 0; frame < 3; ++frame) Frame::Step(1, Renderer::SkipFrame);
    }

    /// Each page with those after it, so that the marks for "more" take their room.
    static std::vector<Words> PagesOf(const std::set<std::string>& keys) {
        std::vector<Words> pages;
        for (const std::string& key : keys) {
            const Words text = Language::GetItemOrKey(key);
            // A text with pages A, B and C gives three items: A B C, B C, and C. The page under
            // test is the first of its item, which is why the checks read `values.front()`.
            for (auto page = text->values.begin(); page != text->values.end(); ++page) {
                pages.push_back(
                    std::make_shared<LocalizationItem>(key, TextType::None, std::vector(page, text->values.end())));
            }
        }
        // A list with no pages would let the loops over it pass without testing anything.
        EXPECT_FALSE(pages.empty());
        return pages;
    }

    // Returns a set, so that keys gathered from several sources can be merged without repeats and
    // are tested in the same order on each run.
    static std::set<std::string> KeysOf(TextType type, std::string_view prefix = "") {
        std::set<std::string> keys;
        for (const Words& text : Language::GetItemsStartingWith(prefix)) {
            if (text->textType == type) keys.insert(text->id);
        }
        return keys;
    }

    /// What tiles, items and the things in the bag say, stories aside.
    static std::set<std::string> Remarks() {
        std::set<std::string> keys = KeysOf(TextType::None, "General.");
        // Inactive objects count too, since the loaded worlds stand beside the one on show.
        for (const auto& module : Scenes::FindComponents<ModuleMonologue>(Inactive::Include)) keys.insert(module->id);
        for (const Yaml& entry : InventoryCatalogue::ReadEntries()) {
            // Only an entry whose `text` is a plain value names a key; one without it, or with a
            // list or map there, is passed over.
            if (const Yaml* key = entry.Find("text"); key && key->IsScalar()) keys.insert(key->AsString());
        }
        // Stories are taken out last, because the modules and the bag may have brought some in.
        for (const std::string& story : KeysOf(TextType::Story)) keys.erase(story);
        return keys;
    }

    /// Where the letters are, which may be less than the text's rectangle.
    static Rect InkOf(Text& text) {
        const Rect area = AreaOf(text);
        // The fitted size is in the text's own units. The ratio of the width on screen to the
        // width in those units turns it into pixels.
        const Vec2 size = text.Fitted().size * area.width / text.GetRect().Width();
        // The alignment counts in rows of three: the remainder is the column and the quotient the
        // row, with the row turned round because row 0 lies at the greatest y. A value of 4 gives
        // (1, 1) / 2, the middle: letters 40 wide in an area of 100 start 30 in. A value of 0
        // gives (0, 1), which leaves all the spare height below them.
        const int align = static_cast<int>(text.align);
        const Vec2 corner = area.Min() + (area.Max() - area.Min() - size) * Vec2(align % 3, 2 - align / 3) / 2.0f;
        return Rect::FromMinMax(corner, corner + size);
    }

    // Parts must share more than a pixel in both directions to count, so that rounding at a common
    // edge is no failure. With one part ending at 100, another that starts at 99 passes and one
    // that starts at 98 does not.
    static bool Overlap(const Rect& a, const Rect& b) {
        return glm::all(glm::lessThan(glm::max(a.Min(), b.Min()) + 1.0f, glm::min(a.Max(), b.Max())));
    }

    // Gives the same pixel of grace: the inner corners are drawn in by one before they are tested,
    // so the inner part may stick out by about that much.
    static bool Encloses(const Rect& outer, const Rect& inner) {
        return outer.Contains(inner.Min() + 1.0f) && outer.Contains(inner.Max() - 1.0f);
    }

    /// No paragraph that wraps ends in a line of one word.
    static void ExpectNoLoneWord(const Text& text) {
        // Size tags are stripped because they draw nothing, and the text is decoded so that one
        // element is one character and not one byte.
        const std::u32string letters = DecodeUtf8(std::regex_replace(text.text, std::regex("</?size[^>]*>"), ""));
        // Entry n is the place in `letters` of the nth character that leaves ink. This ties each
        // glyph back to its character, as blanks and line breaks have no glyph.
        std::vector<size_t> inked;
        for (size_t i = 0; i < letters.size(); ++i) {
            if (std::u32string_view(U" \t\r\n").find(letters[i]) == std::u32string_view::npos) inked.push_back(i);
        }
        const auto& glyphs = text.Fitted().glyphs;
        // Glyphs come one to a letter, unless a font joins letters; then the lines cannot be told apart.
        if (glyphs.size() != inked.size()) return;
        // Looks for any of `marks` from `from` up to, but not including, `to`.
        const auto between = [&](size_t from, size_t to, std::u32string_view marks) {
            return std::u32string_view(letters).substr(from, to - from).find_first_of(marks) !=
                   std::u32string_view::npos;
        };
        // Each round takes one line: the glyphs whose height on the page is within half a letter
        // of the line's first. That first glyph matches itself, so `end` moves on each time and
        // the loop ends.
        for (size_t first = 0, end = 0; first < glyphs.size(); first = end) {
            while (end < glyphs.size() &&
                   std::abs(glyphs[end].position.y - glyphs[first].position.y) < glyphs[first].size / 2)
                ++end;
            // A line is wrapped if no line break stands between it and the line before; a line
            // that the writer broke off on purpose may be one word long.
            const bool wrapped = first > 0 && !between(inked[first - 1], inked[first], U"\n");
            // The test for the last glyph comes first, because `inked[end]` does not exist there.
            const bool endsParagraph = end == glyphs.size() || between(inked[end - 1], inked[end], U"\n");
            // A space, hyphen or dash inside the line means more than one word. "day" alone after
            // a wrap fails, while "lovely day" passes. The range stops before the last glyph, so a
            // dash that closes the line does not count.
            EXPECT_FALSE(wrapped && endsParagraph && !between(inked[first], inked[end - 1], U" -\u2013\u2014"))
                << "a word alone on the last line: " << text.text;
        }
    }

    /// It fits on its card, the card on the screen, and it touches none of the `others`.
    static void ExpectClear(Text& text, Component& card, std::vector<Component*> others = {}) {
        ExpectFits(text);
        ExpectNoLoneWord(text);
        // The letters are measured here and not the text's rectangle, which may reach past the
        // card without harm.
        EXPECT_TRUE(Encloses(AreaOf(card), InkOf(text))) << "off its card: " << text.text;
        EXPECT_TRUE(Encloses(Rect::FromMinMax(Vec2(0), Screen::Size()), AreaOf(card))) << "off screen: " << text.text;
        for (Component* other : others) {
            // A part that is switched off cannot cover anything, so callers may list parts that
            // are not on show in each case.
            if (!other->Object().IsActive()) continue;
            EXPECT_FALSE(Overlap(InkOf(text), AreaOf(*other))) << other->Object().Path() << " covers: " << text.text;
        }
    }

    static void ExpectClear(Balloon& balloon, const Words& page, std::vector<Component*> others = {}) {
        // The balloon has to come to rest first; its rectangle would be wrong while it still grows
        // or moves.
        SkipMotion();
        ASSERT_TRUE(balloon.isShowing);
        // Makes sure that this page is the one on show. Otherwise a balloon left from the page
        // before could pass in its place.
        ASSERT_EQ(balloon.text(), page->values.front());
        // The balloon's own button must not cover the letters either. `others` is passed by value,
        // so the caller's list stays as it was.
        others.push_back(balloon.textButton.Get());
        ExpectClear(*balloon.UItext, balloon, others);
    }

    /// Every name that a way out or the map may show: the places' and the spots'.
    static std::vector<std::string> NamesOfPlaces() {
        std::set<std::string> keys = KeysOf(TextType::SaveName, "Places.");
        keys.merge(KeysOf(TextType::None, "Spots."));
        std::vector<std::string> names;
        // The keys are put into words in the language of the moment, so the list has to be made
        // again after each switch.
        for (const std::string& key : keys) names.push_back(Language::Text(key));
        // Guards against a prefix that no longer matches, which would leave little or nothing to
        // test.
        EXPECT_GT(names.size(), 84u);
        return names;
    }

    /// The parts that stand round the room and by the map, which no name may touch.
    static std::vector<std::pair<std::string, Rect>> FixedParts() {
        std::vector<std::pair<std::string, Rect>> parts{{"the map", MapArea()}};
        for (Component* button : std::initializer_list<Component*>{Ui().MenuButton.Get(), Ui().InventoryButton.Get()}) {
            if (button->Object().IsActive()) parts.emplace_back(button->Object().Path(), AreaOf(*button));
        }
        for (const auto& button : Scenes::FindComponents<NavButton>()) {
            parts.emplace_back(button->Object().Path(), AreaOf(*button));
        }
        for (const auto& label : Scenes::FindComponents<NavLabel>()) {
            parts.emplace_back("the name " + label->Name(), AreaOf(*label));
        }
        // Without names the area has no width and is left out.
        if (const Rect names = Ui().navigationMinimap->NamesArea(); names.width > 0) parts.emplace_back("names", names);
        return parts;
    }

    static void ExpectApart(const std::vector<std::pair<std::string, Rect>>& parts) {
        // Compares each pair once, with the pixel of grace that Overlap and Encloses give.
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(Encloses(Rect::FromMinMax(Vec2(0), Screen::Size()), parts[i].second))
                << parts[i].first << " leaves the screen";
            for (size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
                    << parts[i].first << " and " << parts[j].first << " overlap";
            }
        }
    }

    /// The names keep the floor of the landscape texts on a phone too.
    static void ExpectReadable(const Text& text) {
        ExpectFits(text);
        if (Screen::Size() != Vec2(kPortrait)) return;
        const Rect area = text.GetRect().ScreenRect();
        // There must be at least one glyph, as the smallest of an empty list is undefined. WaysOut
        // therefore checks that the map's names are not empty before it passes them here.
        const float least = std::ranges::min(text.Fitted().glyphs, {}, &PlacedGlyph::size).size;
        // Scales the smallest letter to pixels: size 24 in a text 400 units wide that takes 300
        // pixels comes out at 18, just enough. The hundredth allows for rounding.
        EXPECT_GE(least * area.width / text.GetRect().Width(), 18 - 0.01f) << text.text;
    }

public:
    /// Each name on each of the four ways out at once, and on a door; then, beside the widest of them, each place and
    /// spot by the map.
    static void WaysOut() {
        NavigationButtons& buttons = *NavigationManager::Instance()->NavButtons;
        // The bare tile has no neighbours, so the buttons are switched on by hand to have all four
        // names on show.
        for (const Ref<NavButton> button : buttons.buttons) button->Object().SetActive(true);
        // Borrows the label of the first pooled button to stand for a door's; it may be inactive
        // at this point, hence Include.
        NavLabel& door = *Ui().extraButtons->poolObjects.front()->Object().GetInChildren<NavLabel>(Inactive::Include);
        door.Place({0, -1});
        const std::vector<std::string> names = NamesOfPlaces();
        std::string widest;
        float widestWidth = 0;
        for (const std::string& name : names) {
            for (int direction = 0; direction < kDirectionCount; ++direction) buttons.SetLabel(direction, name);
            door.Set(name);
            SkipMotion();
            for (const auto& label : Scenes::FindComponents<NavLabel>()) ExpectReadable(*label->text);
            const Ref<NavLabel> first = buttons.buttons.front()->Object().GetInChildren<NavLabel>();
            // The widest name is found by measuring it on the screen, since the count of letters
            // does not tell the width.
            if (AreaOf(*first).width > widestWidth) widestWidth = AreaOf(*first).width, widest = name;
            // The door's name is checked for size only. It is emptied before the parts are
            // compared, so that it does not count as one of them.
            door.Set("");
            ExpectApart(FixedParts());
        }

        // From here the widest name stands on all four ways, so that each place and spot by the
        // map meets the tightest case without trying every pairing.
        for (int direction = 0; direction < kDirectionCount; ++direction) buttons.SetLabel(direction, widest);
        NavigationManager& navigation = *NavigationManager::Instance();
        const TileDataPtr start = navigation.CurrentData();
        const WorldDataHandler& worlds = DataManager::Instance()->worldDataHandler;
        int places = 0;
        for (const WorldObject& world : worlds.data->worlds) {
            // A world without a save name has no place name for the map to show, and would fail
            // the assertion below.
            if (worlds.GetSaveName(world.name).empty()) continue;
            for (const Coordinate coordinate : world.coords) {
                navigation.ChangeTile(worlds.GetTileData(world.name, coordinate));
                SkipMotion();
                SCOPED_TRACE(navigation.NamesOfHere().first + " / " + navigation.NamesOfHere().second);
                ASSERT_FALSE(Ui().navigationMinimap->placeName->text.empty());
                ExpectReadable(*Ui().navigationMinimap->placeName);
                if (!Ui().navigationMinimap->spotName->text.empty()) ExpectReadable(*Ui().navigationMinimap->spotName);
                ExpectApart(FixedParts());
                ++places;
            }
        }
        // Guards against a loop that skipped most of the worlds.
        EXPECT_GE(places, 84);
        // Goes back to the tile the check began on, as the checks for the next language use the
        // items there.
        navigation.ChangeTile(start);
        buttons.Reset();
    }

    static void Stories() {
        // A tile tells its texts in this balloon whatever their type.
        std::set<std::string> keys = KeysOf(TextType::Story);
        keys.merge(Remarks());
        for (const Words& page : PagesOf(keys)) {
            // One call per page, where PagesOf has put the page under test first; the balloon is
            // hidden at once afterwards, so that each page opens it anew.
            const Ref<Balloon> balloon = Ui().ShowTileMonologue(page, /*preventShowHideEvent=*/true);
            ExpectClear(*balloon, page);
            balloon->ForceHide(/*withTween=*/false, 0);
        }
    }

    static void Balloons() {
        FloatingBalloons& floating = *Ui().floatingBalloon;
        Balloon& balloon = PlatformManager::IsPortrait() ? *floating.PortraitBalloon : *floating.LandscapeBalloon;
        for (const Words& page : PagesOf(Remarks())) {
            // The item stands high up in a corner of the room, where a balloon has little space to
            // open. It must not hide by itself, as ExpectClear lets seconds pass before it
            // measures.
            floating.Show(ItemOf(kHighItem), page, /*hideAutomatically=*/false);
            ExpectClear(balloon, page);
            floating.ForceHide();
            SkipMotion();
        }
    }

    static void CloseUps() { PlatformManager::IsPortrait() ? PortraitCloseUps() : LandscapeCloseUps(); }

    static void PortraitCloseUps() {
        PortraitZoomMenu& menu = *Ui().PortraitZoomMenu;
        // The menu stays open on one item throughout, and each text is brought in by changing the
        // key of that item's module.
        const auto module = ItemOf(kCloseUp)->Mods().GetFirstValid<ModuleMonologue>();
        menu.Show(ItemOf(kCloseUp), /*useTween=*/false);
        for (const std::string& key : Remarks()) {
            module->id = key;
            for (const std::string& page : Language::GetItem(key)->values) {
                SkipMotion();
                // Steps on only if the page is not up yet. After a change of key the old text is
                // still showing, so this also brings in the first page of the new one; the
                // assertion below confirms it.
                if (menu.ZoomText->text != page) menu.GoToNextText();
                SkipMotion();
                ASSERT_EQ(menu.ZoomText->text, page);
                ExpectClear(*menu.ZoomText, *menu.TextScrollRect, {Ui().GeneralCloseButton.Get()});
            }
        }
        menu.Close(/*useTween=*/false);
    }

    /// The room for a balloon depends on the slot, so each text goes into its own.
    static void LandscapeCloseUps() {
        int slots = 0;
        // Goes by the game's own close-ups and not by all remarks: each slot is tried with just
        // the texts that its item can say there.
        for (const auto& zoom : Scenes::FindComponents<ModuleZoom>(Inactive::Include)) {
            std::set<std::string> keys;
            for (const auto& module : zoom->item->allModules.monologueModules) {
                if (module->Localization()->textType != TextType::Story) keys.insert(module->id);
            }
            // A close-up with only stories, or with nothing to say, has no balloon to measure.
            if (keys.empty()) continue;
            // The tile's id finds the layout and the module's id the slot within it. The layout is
            // activated by hand, as nobody has walked to that tile.
            const Ref<Layout> layout = WorldsManager::Instance()->GetLayoutById(zoom->tile->tileId);
            Container& slot = *layout->GetContainer(zoom->moduleId);
            layout->Activate(&Ui().layoutsParent->Object(), Vec2(0), /*setAsActive=*/true);
            slot.Object().SetActive(true);
            slot.SetPositions(/*zoomNotDetail=*/true);
            EXPECT_FALSE(Overlap(AreaOf(slot), MapArea())) << "a window covers the map";
            for (const Words& page : PagesOf(keys)) {
                slot.balloon->SetLocalizationItem(page);
                // Placed again once the page is in the balloon and before it shows, so that the
                // positions are worked out with this page in it.
                slot.SetPositions(/*zoomNotDetail=*/true);
                slot.balloon->Show();
                std::vector<Component*> others{Ui().MenuButton.Get(), Ui().InventoryButton.Get()};
                // Three windows on a side leave no gap; there the neighbour that a balloon lies over gives way.
                for (const auto& window : layout->containers) {
                    // A window of 250 or less may lie under the balloon and is left out; a higher
                    // one must stay clear. The slot's own window is in this list too, so the
                    // balloon may not cover its own picture if that is a high one.
                    if (window->rectTrans->Height() > kWindowOfThree) others.push_back(window.Get());
                }
                ExpectClear(*slot.balloon, page, others);
                slot.balloon->ForceHide(/*withTween=*/false, 0);
            }
            ++slots;
        }
        // Guards against a search that finds no close-ups, or hardly any, and so tests nothing.
        EXPECT_GT(slots, 1);
    }

    static void Viewer() {
        ObjectViewer& viewer = *Ui().objectViewer;
        viewer.AddObject(SingleObjectByIntPool::Instance()->GetObjectById<LayoutItem>(kViewerPool, kEyepiece));
        viewer.Show();
        for (const Words& page : PagesOf(Remarks())) {
            // Only the text changes from page to page; the object and the card stay, so the
            // letters must fit beside the same object each time.
            viewer.UpdateText(page);
            SkipMotion();
            ExpectClear(*viewer.text, RectTransform::Of(*viewer.Object().FindBelow("Card")),
                        {Ui().GeneralCloseButton.Get()});
        }
        viewer.HideImmediately();
    }

    static void Epigraphs() {
        TransitionFade& fade = *Ui().transitionFade;
        // No transition is running, so the object is switched on by hand for its text to be laid
        // out, and off again at the end.
        fade.Object().SetActive(true);
        for (const Words& page : PagesOf(KeysOf(TextType::Transition))) {
            fade.SetText(page->values.front());
            // The text serves as its own card, so the letters must stay inside its rectangle and
            // that rectangle inside the screen.
            ExpectClear(*fade.textArea, *fade.textArea);
        }
        fade.Object().SetActive(false);
    }

    static void TitleCards() {
        ActTitleUI& card = *Ui().actTitleUI;
        for (const std::string& key : KeysOf(TextType::None, "Acts.")) {
            card.Prepare(CameraZoomSettings::DEFAULT, /*useGradient=*/true, key, /*zoomsFirst=*/false);
            // One step is taken so that the card's texts are up to date before they are measured.
            Step();
            for (const auto& text : card.Object().GetAllInChildren<Text>()) ExpectClear(*text, *text);
        }
        card.InstantHide();
    }

    static void Achievements() {
        ServicesManager::Instance()->ShowAchievementsUI();
        SkipMotion();
        const auto texts = Scenes::FindObject("Rows")->GetAllInChildren<Text>();
        // Each achievement has a row with two texts, so 10 of them would make 20. The exact count
        // catches a row that is missing or incomplete.
        EXPECT_EQ(texts.size(), 2 * KeysOf(TextType::None, "Achievement.").size());
        for (const auto& text : texts) ExpectFits(*text);
        AchievementsScreen::Close();

        // The card that tells of one as it is earned.
        for (const std::string& key : KeysOf(TextType::None, "Achievement.")) {
            const Words text = Language::GetItem(key);
            AchievementsScreen::Announce(Language::Text("Services.earned"), {key, text->values.front(), ""});
            SkipMotion();
            for (const char* part : {"Heading", "Name"}) ExpectFits(Scenes::FindObject(part)->Require<Text>());
            // Six more seconds let this card run its course, so that the next one announced is not
            // measured while the old one is still up.
            for (int wait = 0; wait < 2; ++wait) SkipMotion();
        }
    }

    static void TutorialCaptions() {
        // The tutorial is not running, so its captions are looked for among inactive objects too.
        const auto captions = Scenes::FindObject("Tutorial")->GetAllInChildren<LocalizedText>(Inactive::Include);
        EXPECT_FALSE(captions.empty());
        for (const auto& caption : captions) {
            // Sets each caption again from its own key, so that it is measured in the language
            // just chosen.
            caption->LocalizeText(caption->keyValue);
            Text& text = caption->Object().Require<Text>();
            ExpectClear(text, text, {Ui().MenuButton.Get()});
        }
    }
};

TEST_P(TextFitTest, EveryTextFitsItsWidgetInBothLanguages) {
    const std::pair<const char*, void (*)()> widgets[] = {
        {"stories", Stories},           {"balloons", Balloons},
        {"close-ups", CloseUps},        {"viewer", Viewer},
        {"epigraphs", Epigraphs},       {"title cards", TitleCards},
        {"achievements", Achievements}, {"tutorial", TutorialCaptions},
        {"ways out", WaysOut},
    };
    for (const LanguageCode language : Language::GetLanguages()) {
        // The switch comes before the checks because they look up their texts as they run; each
        // check thus meets the words of this language.
        Language::SwitchLanguage(language);
        for (const auto& [name, check] : widgets) {
            SCOPED_TRACE(name);
            check();
            // Lets what a check has just closed finish moving before the next one opens its
            // widget.
            SkipMotion();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFitTest, testing::ValuesIn(kScreens));

}  // namespace
}  // namespace game
