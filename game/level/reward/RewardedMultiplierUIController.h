#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Game {

/// The labels of the reward dial: the one that the needle points at is enlarged.
/// "Right" is the side of the positive angles.
class RewardedMultiplierUIController : public Engine::Component {
public:
    using Label = Engine::Ref<Engine::SceneObject>;

    static void Describe(Engine::Fields<RewardedMultiplierUIController>& fields);

    void TextValuesAnimation(float rotation);
    void TextUIChangerDependOnMultiplier(const Label& currentText);
    void ResetUI();

    Label X2Right() const { return At(Zone::X2Right); }
    Label X2Left() const { return At(Zone::X2Left); }
    Label X3Right() const { return At(Zone::X3Right); }
    Label X3Left() const { return At(Zone::X3Left); }
    Label X4Right() const { return At(Zone::X4Right); }
    Label X4Left() const { return At(Zone::X4Left); }
    Label X5Middle() const { return At(Zone::X5Middle); }

private:
    /// The order of the labels in data.
    enum class Zone { X2Right, X2Left, X3Right, X3Left, X4Right, X4Left, X5Middle };

    void Check(const Engine::Reader& reader) override;
    Label At(Zone zone) const { return _rewardedValuesTexts.at(static_cast<std::size_t>(zone)); }
    Label LabelAt(float rotation) const;

    std::vector<Label> _rewardedValuesTexts;
};

}  // namespace Game
