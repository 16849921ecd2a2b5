#pragma once

#include <string>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/tutorial/TutorialKinds.h"

namespace Quorlin::Game {

class ITutorialTriggerController;

/// A guided tutorial step: what starts it, the bubble it shows, what it points at, and whether
/// it waits for the player's action.
class TutorialStepLibItem : public BaseLibItem {
public:
    enum class HAlign { Left = 0, Right = 1, Center = 2, LeftOfCenter = 3, RightOfCenter = 4 };
    enum class VAlign { Top = 0, Bottom = 1, Center = 2, AboveCenter = 3, UnderCenter = 4 };

    struct Trigger {
        int typeId = 0;
        std::string params;
        TutorialTrigger Type() const { return static_cast<TutorialTrigger>(typeId); }
        void Bind(Core::Fields& fields) { FIELDS(fields, typeId, params); }
    };
    struct Padding {
        int x = 0;
        int y = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, x, y); }
    };
    struct Layout {
        HAlign hAlign = HAlign::Left;
        VAlign vAlign = VAlign::Top;
        Padding padding;
        void Bind(Core::Fields& fields) { FIELDS(fields, hAlign, vAlign, padding); }
    };
    /// The bubble uses `vLayout` on a screen taller than wide, `hLayout` otherwise.
    struct Bubble {
        std::string text;
        Layout hLayout;
        Layout vLayout;
        void Bind(Core::Fields& fields) { FIELDS(fields, text, hLayout, vLayout); }
    };
    struct Obj {
        int typeId = 0;
        std::string params;
        TutorialObject Type() const { return static_cast<TutorialObject>(typeId); }
        void Bind(Core::Fields& fields) { FIELDS(fields, typeId, params); }
    };

    Trigger trigger;
    Bubble bubble;
    Obj object;
    bool actionMode = false;
    bool hiderEnabled = false;

    /// The step's trigger controller once `InitController` made it; not stored.
    const Core::Shared<ITutorialTriggerController>& TriggerController() const { return _triggerController; }
    /// Makes the trigger controller for the step's trigger through the tutorial's factory.
    void InitController();

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, trigger, bubble, object, actionMode, hiderEnabled);
    }

private:
    Core::Shared<ITutorialTriggerController> _triggerController;
};

/// The tutorial's controller of one step's trigger; the tutorial defines what it does.
class ITutorialTriggerController {
public:
    virtual ~ITutorialTriggerController() = default;
};

/// Makes trigger controllers for step records: the tutorial implements it, the app wires it.
class ITutorialTriggerFactory {
public:
    virtual ~ITutorialTriggerFactory() = default;
    /// A controller for the trigger's `typeId`, initialised with its `params`.
    virtual Core::Shared<ITutorialTriggerController> CreateController(const TutorialStepLibItem::Trigger& trigger) = 0;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::TutorialStepLibItem::HAlign, Left, Right, Center, LeftOfCenter, RightOfCenter);
ENUM_NAMES(Quorlin::Game::TutorialStepLibItem::VAlign, Top, Bottom, Center, AboveCenter, UnderCenter);
