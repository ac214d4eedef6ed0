/*
 * Polls the panel's revision at each update and, when it has moved, throws away the rows and
 * builds them again from the sorted options.
 */
#include "framework/debug/DebugPanelView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/text/Text.h"
#include "framework/debug/DebugOptionRow.h"
#include "framework/debug/DebugPanel.h"

namespace QuorvaneGames::Fenwark {

void DebugPanelView::Describe(Engine::Fields<DebugPanelView>& fields) {
    fields.Add("list", &DebugPanelView::_list).Required();
    fields.Add("categoryRow", &DebugPanelView::_categoryRow).Required();
    fields.Add("optionRow", &DebugPanelView::_optionRow).Required();
}

void DebugPanelView::OnUpdate() {
    const int revision = DebugPanel::Instance().Revision();
    if (std::exchange(_shownRevision, revision) != revision) Rebuild();
}

void DebugPanelView::Rebuild() {
    for (Engine::SceneObject* row : _list->Children()) {
        row->SetActive(false);
        row->Destroy();
    }
    // Holds nothing at first, so the first option gets a heading. As equal categories arrive side
    // by side, options in A, A, B give heading A, two rows, heading B, one row.
    std::optional<std::string> category;
    for (DebugOption& option : DebugPanel::Instance().Options()) {
        if (std::exchange(category, option.category) != option.category) {
            _categoryRow->Instantiate(_list)->GetComponent<Engine::Text>()->SetText(option.category);
        }
        // Moves the option, so it must come after the heading's use of the category.
        _optionRow->Instantiate(_list)->GetComponent<DebugOptionRow>()->Show(std::move(option));
    }
}

}  // namespace QuorvaneGames::Fenwark
