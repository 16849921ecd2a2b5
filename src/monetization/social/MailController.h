#pragma once

#include <cstdint>
#include <vector>

#include "monetization/social/Letter.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class FakeMailData;
}
class FriendsController;

/// The generated postbox: once a day letters that invite friends who do not play or ask
/// friends who play for help, kept in the save so that the same day shows the same letters,
/// and the counters of the postbox window opened at start.
class MailController : public PlayerSubcontroller {
public:
    /// `friends` is the social layer's friends list the letters name.
    explicit MailController(Ref<FriendsController> friends);

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    /// Generates the day's letters, or on the same day rebuilds the saved ones.
    void Init() override;
    void Dispose() override;

    std::size_t LettersCount() const { return _letters.size(); }
    /// Empty outside the list.
    const Letter* GetLetter(std::size_t index) const;
    void RemoveLetter(const Letter& letter);

    bool AutomaticMailWindowShowed() const { return _automaticMailWindowShowed; }
    bool NeedToShowWindowOnStart() const { return _needToShowWindowOnStart; }
    bool CanShowAutomaticMailWindow() const;
    void OnAutomaticWindowShowed();
    void ResetMainWindowsFlags();

    /// Whether two times in UTC milliseconds fall on the same calendar day.
    static bool IsSameDay(std::uint64_t aMilliseconds, std::uint64_t bMilliseconds);

private:
    void RebuildSavedLetters();
    void GenerateLetters();
    void WriteSavedLetters();

    Ref<FriendsController> _friends;
    bool _automaticMailWindowShowed = false;
    bool _needToShowWindowOnStart = false;
    std::vector<Letter> _letters;
    Shared<Save::FakeMailData> _fakeMailData;
    std::uint64_t _serverTime = 0;
    std::int32_t _automaticMailWindowCounter = 0;
};

}  // namespace Quorlin::Game
