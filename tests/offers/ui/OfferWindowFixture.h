#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "offers/OfferFixture.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game::Testing {

/// The offers with windows made from small templates that the test serves as "test/NAME", and
/// without the offers' art bundles.
class OfferWindowFixture : public OfferTest {
protected:
    /// Serves `xml` as the template "test/`name`".
    void Serve(std::string name, std::string xml) {
        served[std::move(name)] = std::move(xml);
        Stage::Templates::SetSource([this](std::string_view name) -> std::optional<std::string> {
            constexpr std::string_view prefix = "test/";
            if (!name.starts_with(prefix)) return std::nullopt;
            auto found = served.find(name.substr(prefix.size()));
            return found == served.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    }
    /// A served template's object; the fixture disposes its window at the end.
    template <class T>
    Ref<T> Make(const std::string& name) {
        auto node = Stage::Templates::Instantiate("test/" + name);
        made.push_back(node);
        return node ? node->GetComponent<T>() : Ref<T>();
    }
    void TearDown() override {
        for (const auto& node : made)
            if (auto window = node ? node->GetComponent<BaseWindow>() : Ref<BaseWindow>();
                window && !window->IsDisposed())
                window->Dispose(true);
        Frames(1, 0.016f);
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        // The offers' art bundles are the game's: here the windows run without them.
        std::erase_if(errors, [](const std::string& line) { return line.find("no art bundle") != std::string::npos; });
        OfferTest::TearDown();
    }

    std::map<std::string, std::string, std::less<>> served;
    std::vector<Ref<Stage::Node>> made;
};

}  // namespace Quorlin::Game::Testing
