#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {

class MethodCall;

/// A tween on its own object that is set up in data. docs/animation.md lists its fields.
class TweenAnimation : public Component {
public:
    enum class Kind {
        Move,
        LocalMove,
        Rotate,
        Scale,
        PunchPosition,
        PunchRotation,
        PunchScale,
        ShakePosition,
        ShakeRotation,
        Float,
    };

    static void Describe(Fields<TweenAnimation>& fields);
    TweenAnimation();
    ~TweenAnimation() override;

    /// Plays from the beginning, delay included, and from the same start value as the last time.
    void Restart();
    /// Stops, and puts the start value back.
    void Rewind();
    bool IsPlaying() const { return _tween.IsPlaying(); }

private:
    void OnEnable() override;
    void OnDisable() override { Rewind(); }
    void OnDestroy() override { _tween.Kill(); }
    void Check(const Reader& reader) override;

    Tween Start();
    float* FindFloat(const Reader& reader) const;
    void Complete();

    Kind _kind = Kind::Scale;
    std::string _field;
    Vec3 _to{0};
    std::optional<Vec3> _from;
    float _seconds = 1;
    float _delay = 0;
    std::optional<float> _frequency;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    bool _mirrored = false;
    bool _relative = false;
    bool _unscaledTime = false;
    bool _autoPlay = true;
    std::vector<MethodCall> _onComplete;
    Tween _tween;
};

}  // namespace Engine
