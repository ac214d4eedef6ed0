#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text/Text.h"

namespace Engine {

/// A text that is written in markdown: headings, paragraphs, emphasis, lists and links. A tag in it shows as written.
/// A link's id is its address.
class MarkdownView : public Text {
public:
    static void Describe(Fields<MarkdownView>& fields);

    const std::string& Source() const { return GetText(); }
    void SetSource(std::string_view markdown) { SetText(markdown); }

private:
    void OnEnable() override;
    const std::string& Markup() const override;
    void OpenLink(const std::string& address);

    Color _headingColor;
    Color _linkColor;
    mutable std::string _converted;
    mutable std::string _markup;
};

}  // namespace Engine
