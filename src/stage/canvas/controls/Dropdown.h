#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "stage/canvas/controls/Selectable.h"

namespace Quorlin::Stage {

class Text;
class Toggle;

/// A button that opens a list of options and shows the chosen one. The list is a node of the
/// template (kept inactive) holding one item: a toggle with a label, copied once per option.
/// A tap outside the open list closes it.
class Dropdown : public Selectable, public PointerClickHandler {
    STAGE_COMPONENT(Dropdown)

public:
    Core::Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// Clamped to the options; listeners hear real changes when `notify`.
    void SetValue(int value, bool notify = true);
    void SetCaption(Ref<Text> caption);
    void SetList(Ref<Node> list, Ref<Toggle> item);

    bool IsExpanded() const { return !_items.empty(); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& event) override;
    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDisable() override;

private:
    void ShowCaption();
    void Choose(int index);
    void PointerWentDown(Node* node);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<Node> _list;
    Ref<Toggle> _item;
    std::vector<Ref<Node>> _items;
};

}  // namespace Quorlin::Stage
