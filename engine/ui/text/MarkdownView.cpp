/*
 * Shows markdown through Text by overriding Markup, so that the layout receives converted tags
 * while GetText still holds the source. A clicked link comes back as an event with its address.
 */
#include "engine/ui/text/MarkdownView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AddressOpener.h"
#include "engine/ui/text/Markdown.h"

namespace Engine {

void MarkdownView::Describe(Fields<MarkdownView>& fields) {
    fields.Base<Text>();
    fields.Add("headingColor", &MarkdownView::_headingColor);
    fields.Add("linkColor", &MarkdownView::_linkColor);
}

void MarkdownView::OnEnable() {
    // Having a listener also makes TakesPresses true, which lets the links take clicks.
    Listen(onLinkClicked, &MarkdownView::OpenLink);
}

const std::string& MarkdownView::Markup() const {
    // Layout and hit tests both call this, so an unchanged source is not converted again.
    if (_converted != Source()) {
        _converted = Source();
        _markup = MarkdownToMarkup(_converted, _headingColor, _linkColor);
    }
    return _markup;
}

void MarkdownView::OpenLink(const std::string& address) {
    // The source may have been downloaded, so it does not get to open files.
    if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:")) {
        Slot<AddressOpener>().Open(address);
    }
}

}  // namespace Engine
