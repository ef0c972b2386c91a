/*
 * Lays out short strings and reads back glyph indices, sizes and flags, then looks at live Text
 * widgets as the language changes. The layout tests go through laidOut and mostly compare one
 * string's glyphs with another's, so no glyph number is written down. The phrase tests share one
 * localisation object: their fixture adds a table to it, but a test must switch to that table
 * before anything is translated.
 */
#include "platform/ui/text.h"

#include "platform/ui/localisation.h"
#include "platform/ui/private/text_layout.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

TextLayout laidOut(std::string_view text, const TextStyle& style = {}, Vec2 box = {1000, 1000},
                   std::string_view language = "English") {
    return layOutText(text, style, box, language);
}

// Drops position and colour, so two layouts match here when the same glyphs come in the same
// order.
std::vector<unsigned> glyphsOf(const TextLayout& layout) {
    std::vector<unsigned> glyphs;
    for (const PlacedGlyph& placed : layout.glyphs) glyphs.push_back(placed.glyph.index);
    return glyphs;
}

TEST(TextLayout, WrapsThenShrinksThenOverflows) {
    // The second text has no spaces, so it fits 150 across only if lines may also break between
    // characters.
    for (const char* text :
         {"Hold the bridge until the convoy has crossed", "守住大桥，直到车队通过，然后撤回山脊上的要塞。"}) {
        const TextLayout wrapped = laidOut(text, {.wrap = true}, {150, 200});
        EXPECT_EQ(wrapped.size, 20);
        EXPECT_LE(wrapped.extent.x, 150);
        const TextLayout shrunk = laidOut(text, {.wrap = true}, {150, 50});
        EXPECT_LT(shrunk.size, 20);
        EXPECT_FALSE(shrunk.overflows);
        EXPECT_TRUE(laidOut(text, {}, {150, 200}).overflows);
    }
}

TEST(TextLayout, ColourTagsNestAndTakeNoRoom) {
    const TextLayout layout = laidOut("a<color=red>b<color=#00ff00>c</color>d</color>e");
    ASSERT_EQ(glyphsOf(layout), glyphsOf(laidOut("abcde")));
    // An empty entry means no colour from a tag; closing the inner tag brings red back for d.
    const std::optional<Color> expected[] = {{}, rgb(0xff0000), rgb(0x00ff00), rgb(0xff0000), {}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(layout.glyphs[i].color, expected[i]) << i;
}

TEST(TextLayout, CapitalsAndHanFormsFollowTheLanguage) {
    EXPECT_EQ(glyphsOf(laidOut("größe ёж œ", {.capitals = true})), glyphsOf(laidOut("GRÖSSE ЁЖ Œ")));
    EXPECT_EQ(glyphsOf(laidOut("çıkış iğ", {.capitals = true}, {1000, 100}, "Turkish")), glyphsOf(laidOut("ÇIKIŞ İĞ")));
    EXPECT_NE(glyphsOf(laidOut("直", {}, {100, 100}, "Chinese")), glyphsOf(laidOut("直", {}, {100, 100}, "Japanese")));
    EXPECT_FALSE(laidOut("Ж한あ中！").lacksGlyph);
    EXPECT_TRUE(laidOut("\U00013000").lacksGlyph);
    // The two bytes after the a begin a three-byte UTF-8 sequence that never ends, and together
    // they give one glyph.
    EXPECT_EQ(laidOut("a\xe4\xb8").glyphs.size(), 2u);
}

class Phrases : public RuntimeTest {
protected:
    Phrases() {
        PhraseTable table;
        table.add("Pistol", "Pistolet");
        table.add("Stage {}", "Étape {}");
        table.add("Stage {} of {}", "Sur {1}, étape {0}");
        table.add("{} Collected", "{} ramassé");
        localisation().addTable("Sample", table);
    }

    static Text& shown(std::string text) { return addWidget(createObject("Root"), "Text").add<Text>(std::move(text)); }
};

TEST_F(Phrases, NumbersAndNamesAreCarriedIntoThePhrase) {
    localisation().switchTo("Sample");
    // "Stage 3 of 5" must match the longer pattern, since "Stage {}" would carry "3 of 5" over
    // whole. A carried name is itself translated, and bare figures do not count as lacking a
    // phrase.
    for (const auto& [english, expected] : {std::pair{"Stage 3", "Étape 3"},
                                            {"Stage 3 of 5", "Sur 5, étape 3"},
                                            {"Pistol Collected", "Pistolet ramassé"},
                                            {"12 / 60", "12 / 60"}}) {
        EXPECT_EQ(shown(english).shownText(), expected);
        EXPECT_FALSE(shown(english).lacksPhrase());
    }
    EXPECT_EQ(shown("Rifle").shownText(), "Rifle");
    EXPECT_TRUE(shown("Rifle").lacksPhrase());
}

TEST_F(Phrases, OnlySwitchingRebuildsWhatIsOnShow) {
    const Text& text = shown("Pistol");
    EXPECT_EQ(text.shownText(), "Pistol");
    localisation().setLanguageName("Sample");
    // The name is already "Sample", so this switch finds no change and the text stays as it was.
    // The switches to names without a table are what let the last one take effect.
    localisation().switchTo("Sample");
    EXPECT_EQ(text.shownText(), "Pistol");
    localisation().switchTo("../guns");
    EXPECT_FALSE(text.lacksPhrase());
    localisation().switchTo(std::string(4096, 'w'));
    EXPECT_FALSE(text.lacksPhrase());
    localisation().switchTo("Sample");
    EXPECT_EQ(text.shownText(), "Pistolet");
    EXPECT_EQ(text.text(), "Pistol");
}

} // namespace
} // namespace redoubt
