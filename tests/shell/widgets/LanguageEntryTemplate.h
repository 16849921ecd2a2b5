#pragma once

namespace Quorlin::Game::Testing {

/// A language entry as the settings list makes it: the button, its image and its label.
inline constexpr const char* kLanguageEntryTemplate = R"(<Node name="LanguageButton" size="600 128">
    <Image/>
    <Button/>
    <DummyButton/>
    <LanguageButton language="#label" button="#" image="#" choosenSprite="chosen" notChoosenSprite="idle"/>
    <Node name="label"><Text/></Node>
  </Node>)";

}  // namespace Quorlin::Game::Testing
