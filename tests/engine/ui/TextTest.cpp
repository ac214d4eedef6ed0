/*
 * Checks how text components turn source into shown characters, lay them out and answer taps on
 * links. Make puts one object named Words, with a 400 by 400 rect and one text component, on a
 * canvas and returns that component. Shown then sets a source and reads back what is displayed,
 * for plain text and for Markdown alike, since it takes the view as a Text. Layout tests resize
 * the rect afterwards and measure again, so the text has to follow its rect without being set
 * anew.
 */
#include <gmock/gmock.h>

#include "engine/platform/AddressOpener.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/text/MarkdownView.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

class TextTest : public InterfaceTest {
protected:
    // The component string is spliced in after the Rect, so it must be one key with its object and
    // no outer braces, and T must be the type that it creates.
    template <class T = Text>
    Ref<T> Make(const std::string& component = R"("Text": {})") {
        Show(R"({"name": "Words", "components": {"Rect": {"size": [400, 400]}, )" + component + "}}");
        return Get<T>("Words");
    }

    static std::u32string Shown(Text& text, std::string_view source) {
        text.SetText(source);
        return text.ShownText();
    }
};

TEST_F(TextTest, KnownTagsVanishAndAllElseShows) {
    const auto text = Make();
    for (const auto& [source, shown] : std::initializer_list<std::pair<std::string, std::u32string>>{
             {R"(<link="a"><color=#00C000><b>ok</b></color></link>)", U"ok"},
             {"<b>never closed", U"never closed"},
             {"1 < 2 <b>3</b> > <", U"1 < 2 3 > <"},
             {"<blink>x</blink><>", U"<blink>x</blink><>"},
             {"<color=#12>x<size=0%>", U"<color=#12>x<size=0%>"},
             {Text::Escape("<b><lt>"), U"<b><lt>"}}) {
        EXPECT_EQ(Shown(*text, source), shown) << source;
    }
}

TEST_F(TextTest, BrokenBytesAndMissingGlyphsShowAReplacement) {
    const auto text = Make(R"("Text": {"style": "heading"})");
    EXPECT_EQ(Shown(*text, "éЖ"), U"éЖ") << "the fallback font has what the heading's lacks";
    const std::u32string replaced = Shown(*text, "a僵b");
    ASSERT_EQ(replaced.size(), 3U);
    EXPECT_THAT(replaced[1], ::testing::AnyOf(U'\uFFFD', U'\u25A1'));
    // In order: a byte UTF-8 never uses, a lone continuation byte, a cut-off sequence, an overlong
    // slash, a surrogate and a code point above U+10FFFF. Each whole sequence must give one
    // replacement, not one per byte.
    for (const std::string broken : {"\xFF", "\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(Shown(*text, "a" + broken + "b"), replaced);
    }
    EXPECT_EQ(Shown(*text, "a\xE2"), replaced.substr(0, 2));
}

TEST_F(TextTest, WrapsAtSpacesAndShrinksToFit) {
    const auto text = Make();
    text->SetText("graveyard");
    const Vec2 word = text->TextSize();
    text->SetText("graveyard graveyard graveyard");
    // At one and a half word widths two words cannot share a line, so the three words take three
    // lines and the spaces at the breaks add no width.
    Get<AnchoredRect>("Words")->SetSizeDelta({word.x * 1.5F, 400});
    EXPECT_EQ(text->TextSize(), word * Vec2(1, 3));

    // Two words and their space exceed two word widths, and the rect is one line high, so neither
    // one line nor wrapping fits at full size. A height below 1.3 lines shows that the text
    // shrank.
    Get<AnchoredRect>("Words")->SetSizeDelta({word.x * 2, word.y});
    EXPECT_LE(text->TextSize().x, word.x * 2);
    EXPECT_LT(text->TextSize().y, word.y * 1.3F);
}

TEST_F(TextTest, PairsAreKerned) {
    const auto text = Make();
    const auto width = [&](const char* source) {
        text->SetText(source);
        return text->TextSize().x;
    };
    // AV is a pair that kerning draws together, by more than one unit here; HH has no kerning and
    // must measure as the sum of its letters.
    EXPECT_LT(width("AV"), width("A") + width("V") - 1);
    EXPECT_NEAR(width("HH"), 2 * width("H"), 0.1);
}

TEST_F(TextTest, OnlyLinksTakeClicks) {
    const auto text = Make();
    text->SetText(R"(Please read our <link="privacy">policy</link> and also the <link=terms>terms</link>.)");
    std::vector<std::string> clicked;
    text->onLinkClicked.Subscribe([&](const std::string& id) { clicked.push_back(id); });
    // Tapped against their order in the text, so the ids must come from the tapped points.
    Tap(*text->PointOfLink("terms"));
    Tap(*text->PointOfLink("privacy"));
    EXPECT_THAT(clicked, ElementsAre("terms", "privacy"));
    EXPECT_FALSE(Slot<Interface>().IsOver(*text->PointOfLink("terms") - Vec2(120, 0)));
}

TEST_F(TextTest, MarkdownShowsTagsAsWrittenAndOpensOnlyWebLinks) {
    const auto view = Make<MarkdownView>(R"("MarkdownView": {"fitHeight": true})");
    // A single line break joins lines with a space, raw tags stay visible, entities are decoded,
    // and the list keeps its first number, 3.
    EXPECT_EQ(Shown(*view, "# Title\n*one*\n**two** &amp; <b>x</b> &lt;i>\n\n3. a\n4. b"),
              U"Title\n\none two & <b>x</b> <i>\n\n3.\ta\n\n4.\tb");
    EXPECT_EQ(Shown(*view, R"([x](<a\>\<b\>>))"), U"x");

    view->SetSource("[web](https://example.com/?a=1&b=2) [file](file:///etc/passwd)");
    world.Step();
    // The file link is tapped first, so the single opened address below shows that this tap opened
    // nothing.
    Tap(*view->PointOfLink("file:///etc/passwd"));
    Tap(*view->PointOfLink("https://example.com/?a=1&b=2"));
    EXPECT_THAT(Slot<AddressOpener>().Opened(), ElementsAre("https://example.com/?a=1&b=2"));
}

}  // namespace
}  // namespace Engine
