/*
 * Checks how text becomes placed letters: line breaks, kerning, joined accents, tags, shrinking,
 * and the atlas that holds the glyphs. Most layout tests go through Lines, which turns placed
 * letters back into strings, with limits taken from Width so that they do not depend on the font's
 * measures. The later tests ask a Label on a canvas whether its text fits.
 */
#include "engine/graphics/label.h"

#include <gmock/gmock.h>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {
namespace {

using testing::ElementsAre;

// A minScale of 1 rules out shrinking, so the width alone decides where lines break.
constexpr TextStyle kRigid{.size = 100, .wraps = true, .minScale = 1};

class LabelTest : public EngineTest {
protected:
    /// The letters of each line, without the spaces.
    static std::vector<std::u32string> Lines(std::string_view text, float width, const TextStyle& style = kRigid) {
        std::vector<std::u32string> lines;
        TextLayout layout(text, style);
        float baseline = 0;
        for (const PlacedLetter& letter : layout.SetIn({width, 0}).letters) {
            // A letter at another height than the one before starts a line. The first letter must
            // not sit at height 0, or there would be no line to add it to.
            if (std::exchange(baseline, letter.pen.y) != letter.pen.y) lines.emplace_back();
            lines.back() += letter.code;
        }
        return lines;
    }

    static float Width(std::string_view text) { return TextLayout(text, kRigid).Measure(0).x; }
};

TEST_F(LabelTest, LinesBreakWhereEachLanguageAllows) {
    EXPECT_THAT(Lines("one two three\nfour", Width("one two")), ElementsAre(U"onetwo", U"three", U"four"));
    // Five letters of 100 would fit into 510, but a full stop may not begin a line, so the fifth
    // goes down with it.
    EXPECT_THAT(Lines("山札を引く。次へ", 510), ElementsAre(U"山札を引", U"く。次へ"));
    EXPECT_THAT(Lines("카드를 옮기세요", Width("카드를 옮기")), ElementsAre(U"카드를", U"옮기세요"));
    EXPECT_THAT(Lines("mmmmm", Width("mmm")), ElementsAre(U"mmm", U"mm"));
    // A line takes at least one letter, even where none fits.
    EXPECT_THAT(Lines("ab", 1), ElementsAre(U"a", U"b"));
    EXPECT_THAT(Lines("Solitaire", Width("Solitai"), kRigid.With(&TextStyle::minScale, 0.5f)),
                ElementsAre(U"Solitaire"))
        << "shrinking comes before splitting a word";
}

TEST_F(LabelTest, PairsAreKernedAndAccentsJoinTheirLetters) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 2);
    EXPECT_THAT(Lines("e\u0302\u0301", 0), ElementsAre(U"\u1ebf"));
    EXPECT_FALSE(Label("Tiếng Việt, русский, 日本語, 한국어\r\n").HasMissingGlyphs());
    EXPECT_TRUE(Label("\U00013000").HasMissingGlyphs());
}

TEST_F(LabelTest, TagsNestAndAnythingElseIsText) {
    // The tags overlap instead of nesting, and each closing tag ends its own kind: d is still 50
    // in size but no longer red.
    TextLayout layout("a<color=#ff0000>b<size=50>c</color>d</size>e", kRigid);
    std::vector<std::pair<float, bool>> looks;
    for (const auto& letter : layout.SetIn({}).letters) looks.emplace_back(letter.size, letter.color == Color{1, 0, 0});
    EXPECT_EQ(looks, (decltype(looks){{100, false}, {100, true}, {50, true}, {50, false}, {100, false}}));

    for (const char* text : {"1 < 2 > 0", "<b>", "<size=big>", "<size=-4>", "<color=#12>", "<size=40", "\xff<"}) {
        EXPECT_EQ(Label(text).PlainText(), text);
    }
    // The first bracket opens no tag and stays as text, while the surplus closing tag vanishes.
    EXPECT_EQ(Label("<<size=9>x</size></size>").PlainText(), "<x");
}

TEST_F(LabelTest, ShrinksToFitAndSaysWhenItCannot) {
    Label& label = Node::Create("Canvas").Add<Canvas>().GetNode().Spawn<Label>("Label", "Level complete!");
    const Vec2 natural = label.PreferredSize(0);
    EXPECT_EQ(label.TextRect().Size(), natural) << "a rectangle without a size sets no limit";

    label.GetNode().SetSize({natural.x * 0.7f, 100});
    EXPECT_TRUE(label.Fits());
    EXPECT_NEAR(label.TextRect().Size().x, natural.x * 0.695f, natural.x * 0.006f);

    label.GetNode().SetSize({natural.x * 0.5f, 100});
    EXPECT_FALSE(label.Fits());
    label.SetStyle(label.Style().Wrapped());
    EXPECT_TRUE(label.Fits());
    label.SetText("Level complete! Level complete! Level complete! Level complete!");
    EXPECT_FALSE(label.Fits());
}

TEST_F(LabelTest, TheGlyphAtlasLetsGoOfOldPages) {
    GlyphAtlas atlas;
    Font& font = Font::For('W', FontWeight::Bold, FontScript::Latin);
    // The weak pointer does not keep the page alive, so it expires once the atlas drops it, here
    // within 223 further sizes.
    const std::weak_ptr<Texture> firstPage = atlas.Find({&font, 'W', 800}).page;
    for (int size = 801; size < 1024; ++size) ASSERT_TRUE(atlas.Find({&font, 'W', size}).page);
    EXPECT_TRUE(firstPage.expired());
}

}  // namespace
}  // namespace frellow
