#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tarnholt::Util::Loaders {

/// The bar of the boot, with its label.
class LoadingBarController : public Engine::Component {
public:
    static void Describe(Engine::Fields<LoadingBarController>& fields);

    float Percentage() const { return _percentage; }
    /// Clamped to 0..1.
    void SetPercentage(float percentage);
    void AddPercentage(float additional) { SetPercentage(_percentage + additional); }
    void Close() const { Owner().SetActive(false); }

private:
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::Text> _progressText;
    float _percentage = 0;
};

}  // namespace Tarnholt::Util::Loaders
