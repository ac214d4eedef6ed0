/*
 * Ties the names used in data to the interface's asset and component classes. It includes the
 * headers of the types it registers, so other code can set up the interface without knowing them.
 */
#include "engine/ui/InterfaceRegistration.h"

#include "engine/assets/Registry.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/ParticleImage.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/layout/Clip.h"
#include "engine/ui/layout/Stack.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/MarkdownView.h"
#include "engine/ui/text/TextStyles.h"
#include "engine/ui/text/WorldText.h"

namespace Engine {

// The string is a name of its own, not derived from the class: AnchoredRect goes by "Rect".
// Renaming a class leaves data valid, while changing a string here does not.
void RegisterInterface(Registry& registry) {
    // Sprite is the one type here that is registered with file endings.
    registry.Add<Sprite>("Sprite", {".svg", ".png"});
    registry.Add<Font>("Font");
    registry.Add<TextStyles>("TextStyles");

    // From here on come the components that are put on scene objects.
    registry.Add<AnchoredRect>("Rect");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<Row>("Row");
    registry.Add<Column>("Column");
    registry.Add<Clip>("Clip");
    registry.Add<Image>("Image");
    registry.Add<ParticleImage>("ParticleImage");
    registry.Add<Text>("Text");
    registry.Add<MarkdownView>("MarkdownView");
    registry.Add<WorldText>("WorldText");
    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    registry.Add<Slider>("Slider");
    registry.Add<TextField>("TextField");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<Joystick>("Joystick");
}

}  // namespace Engine
