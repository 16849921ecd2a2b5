/*
 * Checks how friends are sorted and picked, and how the postbox makes letters from them.
 * FriendsController splits the added friends into players and others; MailController combines them
 * with the library's mail records and keeps the result in the player document. Init either
 * generates a new postbox or rebuilds the saved one, depending on whether the document's last
 * generation falls on the clock's calendar day. The clock is therefore set before a postbox is
 * opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "framework/HubFixture.h"
#include "framework/TestClock.h"
#include "framework/process/Process.h"
#include "library/core/LibrariesData.h"
#include "library/core/LibraryList.h"
#include "monetization/social/FriendsController.h"
#include "monetization/social/MailController.h"
#include "monetization/social/PlayerSocial.h"
#include "monetization/social/User.h"
#include "net/server/PingController.h"
#include "player/save/PlayerData.h"
#include "player/save/prompts/FakeMailData.h"

namespace Quorlin::Game::Testing {
namespace {

/// A postbox of three passes; an invite for two friends who do not play, a request for up to five
/// who do, and an action of a kind the postbox does not know.
constexpr const char* PostboxLibrary = R"({
  "control": {"client": {"postbox": {"postboxLimit": 3, "showCountInSession": 2}}},
  "locale": {},
  "fakeMail": [{"id": 1, "platformAction": 10}, {"id": 2, "platformAction": 11}, {"id": 3, "platformAction": 12},
               {"id": 4, "platformAction": 99}],
  "platformAction": [
    {"id": 10, "action": {"type": "invite", "param": [{"dropList": [{"limit": 2, "drop": [
        {"id": 1, "data": {"currency": [{"currencyID": 1, "count": 5}]}}]}]}]}},
    {"id": 11, "action": {"type": "Request", "param": [{"dropList": [{"limit": 5, "drop": [
        {"id": 1, "data": {"currency": [{"currencyID": 1, "count": 5}]}}]}]}]}},
    {"id": 12, "action": {"type": "group", "param": [{"dropList": [{"limit": 5, "drop": [
        {"id": 1, "data": {"currency": [{"currencyID": 1, "count": 5}]}}]}]}]}}
  ]
})";

/// 2031-03-03 10:00 UTC.
constexpr std::int64_t March3Ms = 1'930'298'400'000;
constexpr std::int64_t HourMs = 3'600'000;
constexpr std::int64_t DayMs = 24 * HourMs;

// The defaults describe a friend with no known online time and an empty Online text.
Shared<User> MakeUser(std::string uid, bool plays, std::uint64_t lastOnline = 0, std::string online = {}) {
    auto user = MakeShared<User>();
    user->Uid = std::move(uid);
    user->isAppUser = plays;
    user->LastOnline = lastOnline;
    user->Online = std::move(online);
    return user;
}

std::vector<std::string> Uids(const std::vector<Shared<User>>& users) {
    std::vector<std::string> uids;
    uids.reserve(users.size());
    for (const auto& user : users) uids.push_back(user->Uid);
    return uids;
}

class SocialTest : public Core::Testing::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The clock comes before everything that may ask for the time, and it is the last thing
        // released in TearDown.
        clock = std::make_unique<Quorlin::Testing::TestClock>(March3Ms);
        std::string error;
        library = LibrariesData::FromJson(PostboxLibrary, &error);
        ASSERT_TRUE(library) << error;
        // The list is filled from the library that the fixture holds; TearDown clears the list
        // before it releases that library.
        LibraryList::Instance().LoadData(*library);
        document = MakeShared<Save::PlayerData>();
        document->LoadInitialState(1);
        friends = MakeShared<FriendsController>();
        friends->Init();
        // Added out of order on purpose: the players must come out by LastOnline, p2 (10) before
        // p1 (30), and the others as n1, n2, n3.
        for (auto user : {MakeUser("p1", true, 30), MakeUser("n2", false), MakeUser("p2", true, 10),
                          MakeUser("n1", false), MakeUser("n3", false)})
            friends->AddFriend(user);
        // Builds the sorted lists from the friends added so far, so it follows the last AddFriend.
        friends->ParseFriends();
    }
    void TearDown() override {
        PlayerSocial::DestroyInstance();
        PingController::Instance()->Dispose();
        LibraryList::Instance().ClearData();
        library.Reset();
        HubTest::TearDown();
        clock.reset();
    }

    /// A postbox made at the start of the game over the document, generated at the clock's time.
    Shared<MailController> OpenPostbox(const Shared<FriendsController>& over) {
        auto mail = MakeShared<MailController>(over);
        // The document has to be attached before Init, which reads the last generation time and
        // the saved letters from it.
        mail->ReloadData(document);
        mail->Init();
        return mail;
    }
    static std::vector<std::string> Letters(const MailController& mail) {
        std::vector<std::string> letters;
        for (std::size_t i = 0; i < mail.LettersCount(); ++i) {
            const auto* letter = mail.GetLetter(i);
            // The sign shows the kind: "n1+" is an invite to n1. Everything else gets "?", so this
            // text alone does not tell a request from another kind.
            letters.push_back(letter->User->Uid + (letter->ActionType == EPlatformActionType::invite ? "+" : "?"));
        }
        return letters;
    }

    std::unique_ptr<Quorlin::Testing::TestClock> clock;
    Shared<LibrariesData> library;
    Shared<Save::PlayerData> document;
    Shared<FriendsController> friends;
};

// The static getters must give an empty list in two early states: no instance at all, and an
// instance whose setup process has not run. Only after the process completes is there a friends
// controller to fill.
TEST_F(SocialTest, WithoutTheSocialLayerTheViewsGetNoFriends) {
    EXPECT_TRUE(PlayerSocial::GetRandomFriends({}, false).empty());
    EXPECT_TRUE(PlayerSocial::GetRandomFriendsInGame({}, true).empty());
    EXPECT_TRUE(PlayerSocial::GetRandomFriendsNotInGame({}, false).empty());

    auto social = PlayerSocial::Create();
    EXPECT_TRUE(PlayerSocial::GetRandomFriends({}, false).empty()) << "set up not run yet";
    auto setUp = social->CreateSubcontrollersSetupProcess();
    setUp->Execute();
    ASSERT_EQ(setUp->CurrentState(), Core::Process::State::Complete);
    ASSERT_TRUE(social->Friends());
    EXPECT_EQ(social->Friends()->FriendsCount(), 0u);
    social->Friends()->AddFriend(MakeUser("p1", true));
    social->Friends()->ParseFriends();
    EXPECT_EQ(Uids(PlayerSocial::GetRandomFriendsInGame({}, false)), (std::vector<std::string>{"p1"}));
}

TEST_F(SocialTest, RandomPicksTakeSmallListsWholeAndSampleLargerOnesWithoutRepeats) {
    // Players sorted by last online time; up to five come back whole, in order, less the excluded.
    EXPECT_EQ(Uids(friends->GetRandomFriendsInGame({}, false)), (std::vector<std::string>{"p2", "p1"}));
    // n1 is left out and the empty uid excludes nobody. The mixed list is ordered by uid, so p1
    // comes before p2 here, unlike in the players' list above.
    EXPECT_EQ(Uids(friends->GetRandomFriends({"n1", ""}, false)), (std::vector<std::string>{"n2", "n3", "p1", "p2"}));

    std::vector<Shared<User>> six;
    six.reserve(6);
    // Six users exceed the five that are returned whole, which forces sampling. The odd ones carry
    // an "ago" text and the even ones an empty one.
    for (int i = 0; i < 6; ++i) six.push_back(MakeUser("u" + std::to_string(i), true, 0, i % 2 ? "1h ago" : ""));
    const auto pick = FriendsController::GetRandomPick(six, {"u0"});
    EXPECT_LE(pick.size(), 5u);
    EXPECT_FALSE(pick.empty());
    const auto uids = Uids(pick);
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), pick.size()) << "no user twice";
    EXPECT_TRUE(std::none_of(pick.begin(), pick.end(), [](const auto& user) { return user->Uid == "u0"; }));
    // The pick repeats for the same input, so a view that asks twice shows the same friends.
    EXPECT_EQ(Uids(FriendsController::GetRandomPick(six, {"u0"})), Uids(pick)) << "the same pick every time";
    // An empty Online text is what counts as online.
    for (const auto& user : FriendsController::GetFriendsOnline(pick)) EXPECT_TRUE(user->Online.empty());

    // There are two players, at indexes 0 and 1, so index 2 lies just past the end and gives an
    // empty result.
    EXPECT_FALSE(friends->GetFriendInGame(2));
    EXPECT_FALSE(friends->GetFriend("nobody"));
}

TEST_F(SocialTest, ThePostboxIsGeneratedOnceACalendarDayAndRebuiltFromTheSaveOnTheSameDay) {
    auto mail = OpenPostbox(friends);
    // Pass one: an invite and a request; pass two: one more of each (a pass may go past the
    // limit of three); then the limit stops it. The unknown "group" action gives none.
    EXPECT_EQ(Letters(*mail), (std::vector<std::string>{"n1+", "p2?", "n2+", "p1?"}));
    EXPECT_EQ(document->fakeMail->lastGenerateTime, March3Ms);
    ASSERT_EQ(document->fakeMail->fakeMailInfo.size(), 4u);
    // Saved entries follow the order of the letters: index 1 is the request to p2, made from mail
    // action 11.
    EXPECT_EQ(document->fakeMail->fakeMailInfo[1]->platformLibItemId, 11);

    // Later the same day the saved letters come back; a friend who is gone takes his letter along.
    clock->Set(March3Ms + 10 * HourMs);
    auto fewer = MakeShared<FriendsController>();
    // p1 is missing from this list, and the first letter of the uid decides who plays.
    for (auto uid : {"n1", "p2", "n2"}) fewer->AddFriend(MakeUser(uid, uid[0] == 'p'));
    fewer->ParseFriends();
    auto again = OpenPostbox(fewer);
    EXPECT_EQ(Letters(*again), (std::vector<std::string>{"n1+", "p2?", "n2+"}));
    // The unchanged time proves that the letters were rebuilt from the save; a new generation
    // would have stamped the later hour.
    EXPECT_EQ(document->fakeMail->lastGenerateTime, March3Ms);

    // The 3rd of the next month is another day: a new postbox for the friends there are now.
    clock->Set(March3Ms + 31 * DayMs);
    auto april = OpenPostbox(fewer);
    EXPECT_EQ(Letters(*april), (std::vector<std::string>{"n1+", "p2?", "n2+"}));
    EXPECT_EQ(document->fakeMail->lastGenerateTime, March3Ms + 31 * DayMs);

    // Removing p2's request has to shorten the saved list as well, from three entries to two, or a
    // rebuild on the same day would bring the letter back.
    april->RemoveLetter(*april->GetLetter(1));
    EXPECT_EQ(Letters(*april), (std::vector<std::string>{"n1+", "n2+"}));
    EXPECT_EQ(document->fakeMail->fakeMailInfo.size(), 2u);
}

TEST_F(SocialTest, SameDayComparesTheWholeDate) {
    struct Case {
        std::int64_t a, b;
        bool same;
    };
    // March3Ms is 10:00 UTC, so 13 hours more is 23:00 and 14 is midnight of the next day.
    // Comparing only the day of the month would wrongly match the April row, and leaving out the
    // year would match the last March one.
    const Case cases[] = {
        {March3Ms, March3Ms + 13 * HourMs, true},
        {March3Ms, March3Ms + 14 * HourMs, false},  // past midnight UTC
        {March3Ms, March3Ms + 31 * DayMs, false},   // the 3rd of April
        {March3Ms, March3Ms + 365 * DayMs, false},  // the 3rd of March a year on
        {0, March3Ms, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailController::IsSameDay(static_cast<std::uint64_t>(c.a), static_cast<std::uint64_t>(c.b)), c.same)
            << c.a << " " << c.b;
}

// Two limits work together. Showing the window blocks it until ResetMainWindowsFlags, and the
// reset does not touch the session count, so after the two shows that the library allows it stays
// blocked.
TEST_F(SocialTest, TheAutomaticPostboxWindowShowsOncePerResetUpToTheSessionCount) {
    auto mail = OpenPostbox(friends);
    EXPECT_TRUE(mail->NeedToShowWindowOnStart());
    for (int show = 0; show < 2; ++show) {
        EXPECT_TRUE(mail->CanShowAutomaticMailWindow());
        mail->OnAutomaticWindowShowed();
        EXPECT_FALSE(mail->CanShowAutomaticMailWindow());
        mail->ResetMainWindowsFlags();
    }
    EXPECT_FALSE(mail->CanShowAutomaticMailWindow());
}

// One user is reused, so the order counts: 1 sets Female again after "male", and the unknown 7
// then leaves Female in place before 2 gives Male.
TEST(UserTest, GenderFromTextAndNumber) {
    User user;
    user.SetGender("female");
    EXPECT_EQ(user.Gender, UserGender::Female);
    user.SetGender("male");
    EXPECT_EQ(user.Gender, UserGender::Male);
    user.SetGender(1);
    EXPECT_EQ(user.Gender, UserGender::Female);
    user.SetGender(7);
    EXPECT_EQ(user.Gender, UserGender::Female);
    user.SetGender(2);
    EXPECT_EQ(user.Gender, UserGender::Male);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
