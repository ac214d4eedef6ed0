#pragma once

#include <cstdint>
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
    enum class Kind : std::uint8_t {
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

    /// In data, a vector or one number for all axes.
    struct Amount {
        Vec3 value{0};
    };

    static void Describe(Fields<TweenAnimation>& fields);
    TweenAnimation();
    ~TweenAnimation() override;

    /// Plays from the beginning, delay included.
    void Restart();
    /// Stops, and puts the start value back unless something else has set the value since.
    void Rewind();
    bool IsPlaying() const { return _tween.IsPlaying(); }

private:
    void OnEnable() override;
    void OnDisable() override { Rewind(); }
    void OnDestroy() override { _tween.Kill(); }
    void Check(const Reader& reader) override;

    Tween Start();
    Tween StartFloat() const;
    void Complete();

    Kind _kind = Kind::Scale;
    std::string _field;
    Amount _to;
    std::optional<Amount> _from;
    float _seconds = 1;
    float _delay = 0;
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
