/*
 * Holds lengths that stand in for those a node would report to its parent's layout. The component
 * computes no layout: it keeps values for others to read and announces changes to them. Enabling
 * and disabling count as changes too.
 */
#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// Overrides the lengths a parent layout sees for this node; a negative value keeps the
/// node's own. `ignoreLayout` takes the node out of its parent's layout.
class LayoutElement : public Component {
    STAGE_COMPONENT(LayoutElement)

public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    float MinWidth() const { return _minWidth; }
    float MinHeight() const { return _minHeight; }
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    float FlexibleWidth() const { return _flexibleWidth; }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetMinWidth(float value) { Set(_minWidth, value); }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }

    void Bind(Core::Fields& fields) override;
    void OnEnable() override { Changed(); }
    // Disabling needs a rebuild as much as enabling does, since the overrides may no longer apply.
    void OnDisable() override { Changed(); }

private:
    void Set(float& field, float value);
    void Changed();

    bool _ignoreLayout = false;
    // Negative means not set, so 0 stays usable as a real length. A new component therefore
    // overrides nothing.
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
};

}  // namespace Quorlin::Stage
