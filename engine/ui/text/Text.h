#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Pointer.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Font;
class TextLayout;
struct TextStyle;

/// UTF-8 text in one of the named styles. It wraps, and shrinks when it would not fit its rectangle.
/// It knows the tags `<b>`, `<i>`, `<u>`, `<color=#rrggbb>`, `<size=150%>` and `<link="id">`; any other shows as
/// written.
class Text : public Graphic, public PressHandler {
public:
    static void Describe(Fields<Text>& fields);
    /// Makes a text show as it is, whatever tags it holds.
    static std::string Escape(std::string_view plain);

    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    /// Allocates nothing unless the text is longer than any before it.
    void SetText(std::string_view text) { _text = text; }
    void SetNumber(long long number);
    void SetFont(const Ref<Font>& font) { _font = font; }
    float FontSize() const { return _size; }

    /// What is shown: without its tags, and with a replacement mark for each character that cannot be drawn.
    std::u32string ShownText() const;
    /// What it covers, in interface units.
    Vec2 TextSize() const;
    /// The id of the link under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;
    /// A screen point on the first link with that id.
    std::optional<Vec2> PointOfLink(std::string_view id) const;

    /// Gives the link's id. While nobody listens, a click on a link goes to the objects above.
    Event<const std::string&> onLinkClicked;

protected:
    void OnBuilt() override;
    /// Draws it around the origin of a space of interface units.
    void Draw(Painter& painter, const Look& look, const Area& bounds) const override;
    /// What is laid out: the text itself, unless a subclass makes something else of it.
    virtual const std::string& Markup() const { return _text; }

private:
    void Arrange(const Area& bounds) override;
    bool Blocks(Vec2 local) const override;
    bool TakesPresses() const override { return onLinkClicked.HasListeners(); }
    void OnPointerClick(const PointerEvent& event) override;
    const TextLayout& LaidOut(const Area& bounds) const;

    std::string _text;
    Ref<Font> _font;
    float _size = 0;
    Anchors _align;
    bool _wrap = true;
    bool _tags = true;
    bool _fitWidth = false;
    bool _fitHeight = false;
    const TextStyle* _style = nullptr;
    std::unique_ptr<TextLayout> _layout;
};

}  // namespace Engine
