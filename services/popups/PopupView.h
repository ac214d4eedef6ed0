#pragma once

#include "engine/assets/Reader.h"
#include "engine/core/Names.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Engine {
class Animator;
}

namespace QuorvaneGames {

/// A popup of the player services: made from a template at the scene's root, and closed by its animator.
class PopupView : public Engine::Component {
public:
    static void Describe(Engine::Fields<PopupView>& fields);

protected:
    void PlayClosing() const;

private:
    void Check(const Engine::Reader& reader) override;

    Engine::Ref<Engine::Animator> _animator;
};

/// For the asset check: reports a template without a `View` on its root.
template <class View>
void CheckPopupTemplate(const Engine::Ref<Engine::Template>& popup, const Engine::Reader& reader) {
    if (!popup || !popup->RootHas([](Engine::Component& it) { return dynamic_cast<View*>(&it) != nullptr; })) {
        reader.Fail("expected a template with a " + Engine::TypeName<View>() + " on its root");
    }
}

}  // namespace QuorvaneGames
