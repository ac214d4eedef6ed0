/*
 * Runs md4c over the source and builds one string of Text's tags from its callbacks. The Converter
 * travels through the parser as user data: enter and leave calls append opening and closing tags,
 * and text is escaped as it is added. The stack of open lists, shared by these calls, decides the
 * numbers, the indents and where a tab is needed. A source that md4c fails to parse comes back
 * escaped but otherwise as written.
 */
#include "engine/ui/text/Markdown.h"

#include <fmt/format.h>
#include <md4c.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Text.h"
#include "engine/ui/text/Text.h"

namespace Engine {
namespace {

/// By level, in percent of the text's size.
constexpr std::array kHeadingSizes{150, 125, 110, 100, 100, 100};
/// In percent of an em.
constexpr std::size_t kIndentPerList = 150;
constexpr std::size_t kDeepestIndent = 4;
// Empty lines of a lesser height.
constexpr std::string_view kItemGap = "\n<size=20%>\n</size>";
// The first newline ends the line in progress; the second is a line of its own, as tall as its
// reduced size makes it.
constexpr std::string_view kParagraphGap = "\n<size=55%>\n</size>";
constexpr std::string_view kHeadingGap = "\n\n";

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kEntities{{
    {"&amp;", "&"},
    {"&lt;", "<"},
    {"&gt;", ">"},
    {"&quot;", "\""},
    {"&apos;", "'"},
    {"&#39;", "'"},
    {"&nbsp;", "\u00A0"},
    {"&copy;", "\u00A9"},
    {"&reg;", "\u00AE"},
    {"&ndash;", "\u2013"},
    {"&mdash;", "\u2014"},
}};

// An entity that the table lacks comes back as written, ampersand and all.
std::string_view DecodeEntity(std::string_view entity) {
    const auto* found = std::ranges::find(kEntities, entity, &decltype(kEntities)::value_type::first);
    return found == kEntities.end() ? entity : found->second;
}

std::string ColorTag(const Color& color) {
    // Clamping keeps each channel to two digits; 0.5 becomes 128, written as 80. Alpha is not
    // written, and ReadColor then takes it as 1.
    const auto level = [](float channel) { return std::lround(Clamp01(channel) * UINT8_MAX); };
    return fmt::format("<color=#{:02x}{:02x}{:02x}>", level(color.r), level(color.g), level(color.b));
}

std::string LinkTag(const MD_ATTRIBUTE& href) {
    const std::string address = ReplaceAll({href.text, href.size}, "&amp;", "&");
    // A bracket inside the address would cut the tag short in MarkupReader::Next, so both kinds
    // are percent-encoded.
    return fmt::format("<link=\"{}\">", ReplaceAll(ReplaceAll(address, "<", "%3C"), ">", "%3E"));
}

class Converter {
public:
    Converter(const Color& headingColor, const Color& linkColor)
        : _headingColor(ColorTag(headingColor)), _linkColor(ColorTag(linkColor)) {}

    void EnterBlock(MD_BLOCKTYPE type, const void* detail) {
        switch (type) {
            case MD_BLOCK_H:
                Separate(kHeadingGap);
                // A level 2 heading gets 125%. LeaveBlock closes the size alone, because closing a
                // tag also drops those opened within it, here the bold and the color.
                markup += fmt::format("<size={}%><b>{}",
                                      kHeadingSizes.at(static_cast<const MD_BLOCK_H_DETAIL*>(detail)->level - 1),
                                      _headingColor);
                break;
            case MD_BLOCK_P:
            case MD_BLOCK_CODE:
                // The paragraph that opens an item stays on its marker's line. A later one in the
                // same item gets a gap, then a tab that brings it under the item's text.
                if (!_afterMarker) Separate(kParagraphGap);
                if (!_afterMarker && !_lists.empty()) markup += '\t';
                break;
            case MD_BLOCK_UL: _lists.emplace_back(); break;
            case MD_BLOCK_OL: _lists.emplace_back(static_cast<const MD_BLOCK_OL_DETAIL*>(detail)->start); break;
            case MD_BLOCK_LI: BeginItem(); break;
            default: break;
        }
    }

    void LeaveBlock(MD_BLOCKTYPE type, const void* /*detail*/) {
        if (type == MD_BLOCK_H) markup += "</size>";
        if (type == MD_BLOCK_LI) markup += "</indent>";
        if (type == MD_BLOCK_UL || type == MD_BLOCK_OL) _lists.pop_back();
    }

    void EnterSpan(MD_SPANTYPE type, const void* detail) {
        if (type == MD_SPAN_EM) markup += "<i>";
        if (type == MD_SPAN_STRONG) markup += "<b>";
        // The link tag goes first, so that closing it in LeaveSpan also ends the color and the
        // underline.
        if (type == MD_SPAN_A)
            markup += LinkTag(static_cast<const MD_SPAN_A_DETAIL*>(detail)->href) + _linkColor + "<u>";
    }

    void LeaveSpan(MD_SPANTYPE type, const void* /*detail*/) {
        if (type == MD_SPAN_EM) markup += "</i>";
        if (type == MD_SPAN_STRONG) markup += "</b>";
        if (type == MD_SPAN_A) markup += "</link>";
    }

    void AddText(MD_TEXTTYPE type, std::string_view text) {
        _afterMarker = false;
        switch (type) {
            case MD_TEXT_SOFTBR: markup += ' '; break;
            // A new line starts at the left edge, so within a list a tab has to lead back to the
            // indent.
            case MD_TEXT_BR: markup += _lists.empty() ? "\n" : "\n\t"; break;
            // Decoding must come before escaping: an entity for a less-than sign would otherwise
            // put a bare bracket into the markup.
            case MD_TEXT_ENTITY: markup += Text::Escape(DecodeEntity(text)); break;
            default: markup += Text::Escape(text); break;
        }
    }

    std::string markup;

private:
    void Separate(std::string_view gap) {
        if (!markup.empty()) markup += gap;
    }

    void BeginItem() {
        Separate(kItemGap);
        // Within another item, that one's indent still holds and the tab leads to it.
        if (_lists.size() > 1) markup += '\t';
        std::optional<unsigned>& number = _lists.back();
        // In a second-level list that starts at 3, the first item gets an indent of 300% and the
        // marker "3.", and the next one "4.". From the fourth level on the indent stays at 600%.
        markup += fmt::format("<indent={}%>{}\t", std::min(_lists.size(), kDeepestIndent) * kIndentPerList,
                              number ? fmt::format("{}.", (*number)++) : " \u2022");
        _afterMarker = true;
    }

    std::string _headingColor;
    std::string _linkColor;
    /// The next number of each open list; none for one with bullets.
    std::vector<std::optional<unsigned>> _lists;
    bool _afterMarker = false;
};

template <auto Method, class Type>
int Forward(Type type, void* detail, void* converter) {
    (static_cast<Converter*>(converter)->*Method)(type, detail);
    // Anything but zero would make md4c stop parsing.
    return 0;
}

}  // namespace

std::string MarkdownToMarkup(std::string_view markdown, const Color& headingColor, const Color& linkColor) {
    const MD_PARSER parser{
        .abi_version = 0,
        .flags = MD_FLAG_NOHTML,
        .enter_block = Forward<&Converter::EnterBlock>,
        .leave_block = Forward<&Converter::LeaveBlock>,
        .enter_span = Forward<&Converter::EnterSpan>,
        .leave_span = Forward<&Converter::LeaveSpan>,
        .text =
            [](MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* converter) {
                static_cast<Converter*>(converter)->AddText(type, {text, size});
                return 0;
            },
        .debug_log = nullptr,
        .syntax = nullptr,
    };
    Converter converter(headingColor, linkColor);
    const bool parsed = md_parse(markdown.data(), static_cast<MD_SIZE>(markdown.size()), &parser, &converter) == 0;
    return parsed ? std::move(converter.markup) : Text::Escape(markdown);
}

}  // namespace Engine
