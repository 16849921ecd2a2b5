#pragma once

#include <string>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// One boost of a bank pack's strip: the boost's picture and its count behind a prefix ("x3").
class BankBoostItem : public Stage::Component {
    STAGE_COMPONENT(BankBoostItem)

public:
    void SetSprite(const std::string& sprite);
    void SetText(int value, const std::string& prefix);
    Core::Ref<Stage::Image> Picture() const { return _image; }

    /// The name of the boost's picture in the main UI, or empty for a boost the library does not
    /// know or the main UI lacks.
    static std::string UiSpriteOf(int boostId);

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Image> _image;
    Core::Ref<Stage::Text> _countLabel;
};

/// One boost slot of an offer's pack view: the picture and "x" + count, with the doubled mark and the
/// old count of earlier designs kept hidden.
class BankBoostItemOld : public Stage::Component {
    STAGE_COMPONENT(BankBoostItemOld)

public:
    void SetSprite(const std::string& sprite);
    /// Writes "x" + value and hides the doubled mark and the old count.
    void SetText(int value);
    Core::Ref<Stage::Image> Picture() const { return _image; }

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Image> _image;
    Core::Ref<Stage::Node> _x2Image;
    Core::Ref<Stage::Text> _countLabel;
    Core::Ref<Stage::Text> _oldCountLabel;
};

/// The caption of a boost slot: its count, or for an unlimited boost the group with its time.
class BoostItemInfo : public Stage::Component {
    STAGE_COMPONENT(BoostItemInfo)

public:
    /// Hides the count, shows the unlimited group and writes the text into its timer where there is one.
    void SetUnlimitedGroup(const std::string& text);
    /// Shows the count and hides the unlimited group.
    void SetDefault();

    void Bind(Core::Fields& fields) override;

    Core::Ref<Stage::Node> UnlGroup;
    Core::Ref<Stage::Text> Timer;
    Core::Ref<Stage::Node> Label;
};

}  // namespace Quorlin::Game
