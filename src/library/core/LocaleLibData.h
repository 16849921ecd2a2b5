/*
 * Holds the interface texts of a language as one tree of plain structs with std::string leaves, so
 * a view reads a text by member path, checked at compile time, instead of by a string key. Filling
 * starts at the class's own Bind, which hands the six top sections to Core::Fields; each section
 * has a Bind of the same form that lists its own members, down to the strings. A member therefore
 * exists twice, as a declaration and as a name in the Bind of its struct, and both must be kept in
 * step. The sections hold no logic: where several wordings exist for one place, they are stored
 * side by side and the reading view picks one.
 */
#pragma once

#include <string>

#include "base/fields/Fields.h"
#include "library/core/frame/BaseLibData.h"

namespace Quorlin::Game {

// clang-format off
/// The UI texts of one language: a tree of sections whose leaves are texts. A missing key leaves
/// an empty text. Windows read `windows`, other views their own section.
class LocaleLibData : public BaseLibData {
public:
    // The largest section. The window types come first and the members that use them follow at the
    // end, because a member needs its type to be complete. A new window takes three edits: the
    // struct, a member of that type, and the member's name in the Bind at the end. Without the
    // third the code still compiles, but nothing fills the texts and they stay empty.
    struct WindowsLocale {
        // One type serves two members, internetAlert and iapAlert, each with its own three
        // strings. A text added here appears in both, and the language data then has two places to
        // fill.
        struct InternetAlert {
            std::string title;
            std::string subtitle;
            std::string downloadBtn;
            // The pattern repeated in each struct below: the members are passed by name to FIELDS,
            // which ties them to the current node of the data. Being defined inside the class,
            // these functions are implicitly inline, so the header can be included from many
            // sources without duplicate definitions.
            void Bind(Core::Fields& fields) { FIELDS(fields, title, subtitle, downloadBtn); }
        };
        // Carries two subtitles and two button texts that are independent strings. Nothing here
        // falls back from one to the other, so an empty noDecorSubtitle stays empty even when
        // subtitle has a text.
        struct LastLevel {
            std::string title;
            std::string subtitle;
            std::string noDecorSubtitle;
            std::string okBtn;
            std::string okNoTransitionBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, subtitle, noDecorSubtitle, okBtn, okNoTransitionBtn); }
        };
        struct LastQuest {
            std::string title;
            std::string subtitle;
            std::string okBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, subtitle, okBtn); }
        };
        // Holds only the window's own heading and description. No language names are kept here, so
        // a list of languages has to take them from somewhere else.
        struct LanguageSettings {
            std::string title;
            std::string description;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description); }
        };
        // Texts for both account states are bound together: sign-in and sign-out buttons, and a
        // description with and without sign-in. When the state changes, the view only has to read
        // another member; no second Bind is needed.
        struct MainSettings {
            std::string title;
            std::string signInButton;
            std::string signOutButton;
            std::string languageButton;
            std::string helpButton;
            std::string advancedButton;
            std::string editAvatarButton;
            std::string deleteAccountButton;
            std::string personalDataButton;
            std::string defaultName;
            std::string hasSignInDescription;
            std::string withoutSignInDescription;
            std::string version;
            std::string userID;
            std::string soundSetting;
            std::string musicSetting;
            std::string notificationsSetting;
            std::string advancedTitle;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, signInButton, signOutButton, languageButton, helpButton, advancedButton, editAvatarButton, deleteAccountButton, personalDataButton, defaultName, hasSignInDescription, withoutSignInDescription, version, userID, soundSetting, musicSetting, notificationsSetting, advancedTitle); }
        };
        // Three texts have an unlimited counterpart: enoughTitle, enoughDescription and
        // timerDescription. A view that switches to the unlimited wording should switch all three
        // together, since nothing here links the pairs. The member windows.lives is separate from
        // panels.lives, which has another type and a single text.
        struct Lives {
            std::string title;
            std::string enoughTitle;
            std::string unlimitedTitle;
            std::string enoughDescription;
            std::string unlimitedDescription;
            std::string timerDescription;
            std::string unlimitedTimerDescription;
            std::string playButton;
            std::string buyButton;
            std::string advInfo;
            std::string advCount;
            std::string moreLivesTitle;
            std::string moreLivesDescription;
            std::string bpDescription;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, enoughTitle, unlimitedTitle, enoughDescription, unlimitedDescription, timerDescription, unlimitedTimerDescription, playButton, buyButton, advInfo, advCount, moreLivesTitle, moreLivesDescription, bpDescription); }
        };
        // Mixes its own texts with two nested sections. The nested types stand before the members
        // that use them, and the path follows member names, not type names: the type is ToSupport,
        // but the text is read as windows.rate.support.title.
        struct RateUs {
            struct ToSupport {
                std::string title;
                std::string description;
                std::string contactUsBtn;
                std::string notNowBtn;
                // A text of the same name exists in DeleteAccount. They are two strings with two
                // keys in the data, so changing one leaves the other as it was.
                std::string mailPrefix;
                void Bind(Core::Fields& fields) { FIELDS(fields, title, description, contactUsBtn, notNowBtn, mailPrefix); }
            };
            // One of three unrelated types called Reward: this one inside RateUs, one directly in
            // WindowsLocale and one in OverlaysLocale. Inside RateUs the plain name finds this
            // type, because the inner scope is searched first; moving the struct out would make it
            // clash with the window-level one.
            struct Reward {
                std::string title;
                std::string description;
                std::string pickUpButton;
                void Bind(Core::Fields& fields) { FIELDS(fields, title, description, pickUpButton); }
            };
            std::string title;
            std::string description;
            std::string longDescription;
            std::string likeBtnText;
            std::string dislikeBtnText;
            std::string yesBtnText;
            std::string noBtnText;
            std::string likeText;
            // Nested sections go into the same FIELDS list as the strings. Leaving support out of
            // the list would leave its five texts empty at once, not just one.
            ToSupport support;
            Reward reward;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, longDescription, likeBtnText, dislikeBtnText, yesBtnText, noBtnText, likeText, support, reward); }
        };
        // A sibling of RateUs, not a part of it. It is read as windows.rateWithDrop.description
        // and inherits nothing from windows.rate, so a title or button text must come from another
        // section.
        struct RateUsWithDrop {
            std::string description;
            void Bind(Core::Fields& fields) { FIELDS(fields, description); }
        };
        struct RateUsThx {
            std::string title;
            std::string description;
            std::string closeBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, closeBtn); }
        };
        // Has its own title and description besides those of RateUs and RateUsThx. The three
        // sections share member names but no values, so a change of wording has to be made in each
        // one it concerns.
        struct RateUsInGameReview {
            std::string title;
            std::string description;
            std::string sendBtn;
            std::string placeHolder;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, sendBtn, placeHolder); }
        };
        // The middle and hard labels are repeated in RestartLevel as separate strings. A
        // translation changed for one window does not reach the other. There is no label for any
        // further difficulty, so a view has to cope with a level that is neither.
        struct StartLevel {
            std::string title;
            std::string description;
            std::string startButton;
            std::string middleDifficulty;
            std::string hardDifficulty;
            std::string advButton;
            std::string doubleJetDescription;
            std::string unlimitedBoostHint;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, startButton, middleDifficulty, hardDifficulty, advButton, doubleJetDescription, unlimitedBoostHint); }
        };
        // Differs from StartLevel in more than values: it names its button text playButton where
        // StartLevel has startButton, and it has boosts but no advButton. Code written for one
        // type does not compile against the other.
        struct RestartLevel {
            std::string title;
            std::string description;
            std::string boosts;
            std::string playButton;
            std::string middleDifficulty;
            std::string hardDifficulty;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, boosts, playButton, middleDifficulty, hardDifficulty); }
        };
        // The texts belong to the window as a whole or to labels on its offers. Names and prices
        // of single goods have no member here, so adding goods does not touch this type.
        struct Bank {
            std::string title;
            std::string mostPopular;
            std::string bestPrice;
            std::string expandTitle;
            std::string sale;
            std::string watchAdsInfo;
            std::string watchAdsButton;
            std::string sets;
            std::string dailyTitle;
            std::string dailyBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, mostPopular, bestPrice, expandTitle, sale, watchAdsInfo, watchAdsButton, sets, dailyTitle, dailyBtn); }
        };
        // Root of the deepest path in the tree: windows.quest.travel.notAvailable.title passes
        // four sections before it reaches a string. Each step needs its own Bind, and a break at
        // one level leaves everything below it empty.
        struct Quest {
            // Has no text of its own and only groups notAvailable. The level still has to exist,
            // because it mirrors a level of the data: without it the three texts below would be
            // looked for one step too high.
            struct Travel {
                struct NotAvailable {
                    std::string title;
                    std::string description;
                    std::string cancel;
                    void Bind(Core::Fields& fields) { FIELDS(fields, title, description, cancel); }
                };
                NotAvailable notAvailable;
                void Bind(Core::Fields& fields) { FIELDS(fields, notAvailable); }
            };
            std::string questBtn;
            std::string jumpInBtn;
            std::string completeBtn;
            std::string allDoneTitle;
            std::string allDoneDescription;
            std::string prizeTitle;
            std::string freeQuestCompleteBtn;
            std::string advDescription;
            Travel travel;
            void Bind(Core::Fields& fields) { FIELDS(fields, questBtn, jumpInBtn, completeBtn, allDoneTitle, allDoneDescription, prizeTitle, freeQuestCompleteBtn, advDescription, travel); }
        };
        // Has the same four members as Quit, yet the two are different types. The compiler rejects
        // passing one where the other is expected, so a helper shared by both windows must be a
        // template or take the strings themselves.
        struct SkipQuest {
            std::string title;
            std::string description;
            std::string cancel;
            std::string confirm;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, cancel, confirm); }
        };
        // A struct around a single string. Replacing it by a plain string would change both the
        // path in the code and the shape expected of the data, from an object with one key to a
        // bare text.
        struct Dialog {
            std::string chooseAnswer;
            void Bind(Core::Fields& fields) { FIELDS(fields, chooseAnswer); }
        };
        // Three numbered texts are three members, not a list, so their number is fixed at compile
        // time and a fourth needs a new member and a new name in Bind. The numbers are set off by
        // an underscore here, unlike description1 to description3 in OutOfTurns.
        struct NotEnoughKeys {
            std::string title;
            std::string description_1;
            std::string description_2;
            std::string description_3;
            std::string playButton;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description_1, description_2, description_3, playButton); }
        };
        struct Quit {
            std::string title;
            std::string description;
            std::string cancel;
            std::string confirm;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, cancel, confirm); }
        };
        // The widest window in plain texts, with 18 strings and one nested section. The members
        // are not in numerical order: description3 is second, while description1 and description2
        // come after title and buyBtn. Readers go by name, so the order carries no meaning, but
        // look through the whole list before adding a text that may already exist.
        struct OutOfTurns {
            // A question with its own title and two answers, kept apart from the title of the
            // outer window. The two titles are windows.outOfTurns.title and
            // windows.outOfTurns.confirmWindow.title, which are easy to mix up.
            struct ConfirmWindow {
                std::string title;
                std::string question;
                std::string cancel;
                std::string apply;
                void Bind(Core::Fields& fields) { FIELDS(fields, title, question, cancel, apply); }
            };
            std::string watchBtn;
            std::string description3;
            std::string lastLife;
            std::string lastTicket;
            std::string ticketLoss;
            std::string loseEntityDescription;
            // Streak wordings are three separate members. A view that picks one by a number has to
            // map it to a member itself and decide what to do outside 1 to 3, as there is no array
            // to index.
            std::string loseEntityStreak1;
            std::string loseEntityStreak2;
            std::string loseEntityStreak3;
            std::string loseEntityTickets;
            std::string title;
            std::string buyBtn;
            std::string description1;
            std::string description2;
            std::string battlePassDescription;
            std::string battlePassGoldPass;
            std::string battlePassRewards;
            std::string battlePassActivateBtn;
            ConfirmWindow confirmWindow;
            void Bind(Core::Fields& fields) { FIELDS(fields, watchBtn, description3, lastLife, lastTicket, ticketLoss, loseEntityDescription, loseEntityStreak1, loseEntityStreak2, loseEntityStreak3, loseEntityTickets, title, buyBtn, description1, description2, battlePassDescription, battlePassGoldPass, battlePassRewards, battlePassActivateBtn, confirmWindow); }
        };
        // Both descriptions are filled at load, and the view chooses between them. The title and
        // the two buttons are common to both cases, so their wording has to fit either
        // description.
        struct LevelQuit {
            std::string title;
            std::string continueBtn;
            std::string quitBtn;
            std::string description;
            std::string infinityDescription;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, continueBtn, quitBtn, description, infinityDescription); }
        };
        struct NewBoost {
            std::string takeBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, takeBtn); }
        };
        struct SignInReward {
            std::string title;
            std::string description;
            std::string okBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, okBtn); }
        };
        // The same three members as SignInReward, in a separate type with separate values. The
        // outcome of the sign-in thus decides which section to read, not which member inside one
        // section.
        struct SignInError {
            std::string title;
            std::string description;
            std::string okBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, okBtn); }
        };
        // One title serves three descriptions and four buttons, so the title must read correctly
        // whether the download is waiting, finished or failed. The state itself is not known here;
        // the view pairs a description with a button.
        struct AssetsUpdate {
            std::string title;
            std::string description;
            std::string completeDescription;
            std::string errorDescription;
            std::string startBtn;
            std::string pauseBtn;
            std::string playBtn;
            std::string repeatBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, completeDescription, errorDescription, startBtn, pauseBtn, playBtn, repeatBtn); }
        };
        // The window-level Reward, read as windows.reward. It is not related to
        // windows.rate.reward or overlays.reward, and the three have no member name in common that
        // holds the same text.
        struct Reward {
            std::string buyBtn;
            std::string pickUpWithBonusBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, buyBtn, pickUpWithBonusBtn); }
        };
        // Besides the window's own texts it names the kinds of reward and the days. A new kind of
        // reward needs a new title member here, since nothing in this section gives a general
        // title for an unlisted kind. Note the spelling subTitle, with a capital T; other windows
        // use subtitle, and C++ treats them as different names.
        struct DailyBonus {
            std::string title;
            std::string subTitle;
            std::string takeBtn;
            std::string advBtn;
            std::string nextBonusTime;
            std::string currencyTitle;
            std::string boostTitle;
            std::string decorTitle;
            std::string skinTitle;
            std::string dayTitle;
            std::string tomorrowTitle;
            std::string todayTitle;
            std::string bpTicketTitle;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, subTitle, takeBtn, advBtn, nextBonusTime, currencyTitle, boostTitle, decorTitle, skinTitle, dayTitle, tomorrowTitle, todayTitle, bpTicketTitle); }
        };
        // Five offer types stand side by side from here on: this one, the three that follow and
        // DoubleSpecialOfferWithSkin. They have no common base, so title is declared in each, and
        // a text wanted in all of them must be added five times, each with its entry in Bind.
        struct SpecialOffer {
            std::string title;
            std::string description;
            std::string cancel;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, cancel); }
        };
        struct AfkSpecialOffer {
            std::string title;
            void Bind(Core::Fields& fields) { FIELDS(fields, title); }
        };
        struct WithImageSpecialOffer {
            std::string title;
            void Bind(Core::Fields& fields) { FIELDS(fields, title); }
        };
        // The only one of the five offer types with a text for a buying button. A view that
        // handles several offers cannot count on that member in the others.
        struct SimpleSpecialOffer {
            std::string title;
            std::string buyButton;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, buyButton); }
        };
        struct DoubleSpecialOfferWithSkin {
            std::string title;
            std::string labelText;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, labelText); }
        };
        // Has both full and fullDescription beside the normal description. They are separate
        // strings, so a view that shows the full state has to switch each text it displays.
        struct DoggyBank {
            std::string title;
            std::string description;
            std::string fullDescription;
            std::string buyBtn;
            std::string full;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, fullDescription, buyBtn, full); }
        };
        struct RestorePurchase {
            std::string title;
            std::string description;
            std::string takeBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, takeBtn); }
        };
        struct PendingBattlePassDrops {
            std::string title;
            std::string description;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description); }
        };
        // Uses header, text and button where most windows have title, description and okBtn, and
        // its member is bank_canceled, with an underscore. The path in code is therefore
        // windows.bank_canceled.header.
        struct BankCanceled {
            std::string header;
            std::string text;
            std::string button;
            void Bind(Core::Fields& fields) { FIELDS(fields, header, text, button); }
        };
        struct BoostHint {
            std::string title;
            std::string description;
            std::string button;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, button); }
        };
        struct NoAds {
            std::string title;
            std::string description;
            std::string okBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, okBtn); }
        };
        // Has no title. The two answers are acceptLabel and cancelLabel, and the link to the
        // policy text has its own label; the address itself is not part of the language data.
        struct PrivacyPolicy {
            std::string description;
            std::string privacyButtonLabel;
            std::string acceptLabel;
            std::string cancelLabel;
            void Bind(Core::Fields& fields) { FIELDS(fields, description, privacyButtonLabel, acceptLabel, cancelLabel); }
        };
        struct BuyTurns {
            std::string moreOffers;
            void Bind(Core::Fields& fields) { FIELDS(fields, moreOffers); }
        };
        // The loading text lies beside the ordinary description, so a view can change from one to
        // the other without another lookup in the data. The panels section has its own advLoading
        // for DecorPanel, which is a separate string.
        struct DecorDisabledAds {
            std::string title;
            std::string description;
            std::string cancel;
            std::string bubbleText;
            std::string adLoadingDescription;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, cancel, bubbleText, adLoadingDescription); }
        };
        // Read as windows.npcSkins, while the matching panel texts are under panels.skins. Both
        // sections have a text for applying a skin, buttonApply here and apply there, and each
        // must be translated on its own.
        struct NpcSkins {
            std::string tabInfo;
            std::string tabSkins;
            std::string buttonApply;
            std::string buttonAd;
            std::string buttonLock;
            std::string textLock;
            std::string textEvent;
            std::string lockHint;
            std::string noNetwork;
            void Bind(Core::Fields& fields) { FIELDS(fields, tabInfo, tabSkins, buttonApply, buttonAd, buttonLock, textLock, textEvent, lockHint, noNetwork); }
        };
        struct NotesPermissionWindow {
            std::string title;
            std::string description;
            std::string okBtn;
            std::string laterBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, okBtn, laterBtn); }
        };
        struct SessionErrorWindow {
            std::string title;
            std::string description;
            std::string okBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, okBtn); }
        };
        struct MailWindow {
            std::string title;
            std::string noLettersDescription;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, noLettersDescription); }
        };
        struct RewardGroup {
            std::string getFreeCoins;
            std::string fbGroupDescription;
            std::string news;
            void Bind(Core::Fields& fields) { FIELDS(fields, getFreeCoins, fbGroupDescription, news); }
        };
        struct SignIn {
            std::string title;
            std::string description;
            std::string appleBtn;
            std::string fbBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, appleBtn, fbBtn); }
        };
        // Two complete sets of title, description and button, told apart by the final digit. A
        // view should take its texts from one set only: title1 with description1 and okBtn1, for
        // example. The two reward texts have no number and belong to neither set.
        struct AskIDFA {
            std::string title1;
            std::string title2;
            std::string description1;
            std::string description2;
            std::string okBtn1;
            std::string okBtn2;
            std::string rewardRefuse;
            std::string rewardAccept;
            void Bind(Core::Fields& fields) { FIELDS(fields, title1, title2, description1, description2, okBtn1, okBtn2, rewardRefuse, rewardAccept); }
        };
        // Offers two descriptions because the error text may be absent. The choice is left to the
        // window; this type only makes sure that both wordings are at hand, including when the
        // failure happens later and nothing more can be loaded.
        struct FatalErrorWindow {
            std::string title;
            std::string description;
            std::string descriptionWithoutError;
            std::string okBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, descriptionWithoutError, okBtn); }
        };
        // Splits into texts for before and after buying: two descriptions without a purchase, one
        // of them for a discount, and three parts shown once it has been bought. There is one
        // title and one button text for both halves.
        struct SubscriptionOffer {
            std::string title;
            std::string notBoughtDescription;
            std::string notBoughtDescriptionDiscount;
            std::string boughtDescriptionHeader;
            std::string boughtDescriptionSmall;
            std::string boughtDescriptionTimeLeft;
            std::string getButton;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, notBoughtDescription, notBoughtDescriptionDiscount, boughtDescriptionHeader, boughtDescriptionSmall, boughtDescriptionTimeLeft, getButton); }
        };
        // A type of its own rather than a third member of type InternetAlert, because the buttons
        // differ: okBtn and retryBtn here, downloadBtn there. Only title and subtitle match.
        struct WebInternetAlert {
            std::string title;
            std::string subtitle;
            std::string okBtn;
            std::string retryBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, subtitle, okBtn, retryBtn); }
        };
        struct Map {
            std::string title;
            void Bind(Core::Fields& fields) { FIELDS(fields, title); }
        };
        struct BoostBuy {
            std::string buyBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, buyBtn); }
        };
        // Title, subtitle and description each come in a single and a multiple form, while the
        // button text is common to both. The section has no rule for which number counts as
        // multiple; the view decides, and should use the same form for all three.
        struct BoostBuyForAds {
            std::string title;
            std::string multipleTitle;
            std::string subtitle;
            std::string multipleSubtitle;
            std::string description;
            std::string multipleDescription;
            std::string watchAdsButton;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, multipleTitle, subtitle, multipleSubtitle, description, multipleDescription, watchAdsButton); }
        };
        // Separate from BattlePass further down, and their member names differ in case:
        // windows.battlePassBuy for this one, windows.battlepass for the other. Bind uses the same
        // spellings.
        struct BattlePassBuy {
            std::string title;
            std::string description;
            std::string livesDecription;
            std::string contentLabel;
            std::string goldTicket;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, livesDecription, contentLabel, goldTicket); }
        };
        struct AvatarWindow {
            std::string title;
            std::string saveButton;
            std::string nicknamePlaceholder;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, saveButton, nicknamePlaceholder); }
        };
        struct AvatarNicknameWindow {
            std::string title;
            std::string setButton;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, setButton); }
        };
        // The member is called chaptersEnd, without the Alert of the type name. Bind sees the
        // member name, so that is the one that matters when the data is filled.
        struct ChaptersEndAlert {
            std::string title;
            std::string description;
            std::string cancel;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, cancel); }
        };
        // Holds 13 texts and the nested bigPrize section. Here bigPrize is a group of five
        // strings, while MysteryCase has a plain string of the same name, so the two paths end at
        // different depths.
        struct BattlePass {
            // One title with four descriptions, one for each situation the view tells apart. They
            // are alternatives, so only the description has to be replaced when the player's state
            // changes.
            struct BigPrize {
                std::string title;
                std::string canTakepDescription;
                std::string needPayDescription;
                std::string notEnougthTicketsDescription;
                std::string notComleteAllStagesDescription;
                void Bind(Core::Fields& fields) { FIELDS(fields, title, canTakepDescription, needPayDescription, notEnougthTicketsDescription, notComleteAllStagesDescription); }
            };
            std::string itemTakeButton;
            std::string freeTabLabel;
            std::string goldTabLabel;
            std::string activationButton;
            std::string moreRewards;
            std::string eventFinishedButtonText;
            std::string activationButtonDescription;
            std::string takeBigPrizeBtn;
            std::string takeBigPrizeBtnDescription;
            std::string keepPlayingForBigPrize;
            std::string decorsPreviewTitle;
            // Two help texts for a locked item, depending on whether the paid part has been
            // bought. Both are always present in memory, and showing the wrong one is a matter of
            // the caller's condition, not of the data.
            std::string lockAndNotBuyedItemHelpLabel;
            std::string lockItemHelpLabel;
            BigPrize bigPrize;
            void Bind(Core::Fields& fields) { FIELDS(fields, itemTakeButton, freeTabLabel, goldTabLabel, activationButton, moreRewards, eventFinishedButtonText, activationButtonDescription, takeBigPrizeBtn, takeBigPrizeBtnDescription, keepPlayingForBigPrize, decorsPreviewTitle, lockAndNotBuyedItemHelpLabel, lockItemHelpLabel, bigPrize); }
        };
        struct NpcSkinConversion {
            std::string adsBtn;
            std::string adsDescription;
            void Bind(Core::Fields& fields) { FIELDS(fields, adsBtn, adsDescription); }
        };
        // The next two types belong to the same feature but are siblings, not children: they are
        // read as windows.mysteryCaseBadBox and windows.mysteryCaseQuit, one level below windows
        // like this one.
        struct MysteryCase {
            std::string takeDropBtn;
            std::string firstDescription;
            std::string secondDescription;
            std::string thirdDescription;
            std::string bigPrize;
            std::string freePlay;
            std::string paidPlay;
            std::string title;
            std::string freeAttempTimerDescription;
            void Bind(Core::Fields& fields) { FIELDS(fields, takeDropBtn, firstDescription, secondDescription, thirdDescription, bigPrize, freePlay, paidPlay, title, freeAttempTimerDescription); }
        };
        struct MysteryCaseBadBox {
            std::string title;
            std::string description;
            std::string buyBtn;
            std::string adsBtn;
            std::string freeAttemp;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, buyBtn, adsBtn, freeAttemp); }
        };
        // Two parallel sets, quit and take, each with a title, a description and a button; playBtn
        // stands outside both. Mixing members of the two sets would ask one question and offer the
        // answer to the other.
        struct MysteryCaseQuit {
            std::string quitTitle;
            std::string takeTitle;
            std::string quitDescription;
            std::string takeDescription;
            std::string playBtn;
            std::string quitBtn;
            std::string takeBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, quitTitle, takeTitle, quitDescription, takeDescription, playBtn, quitBtn, takeBtn); }
        };
        struct DeleteAccount {
            std::string title;
            std::string description;
            std::string confirm;
            std::string cancel;
            std::string mailPrefix;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, confirm, cancel, mailPrefix); }
        };
        // The result of a failed spin is a separate section, WheelOfFortuneFail. Both have adsBtn,
        // title and description as their own strings, so the texts for the two moments can differ.
        struct WheelOfFortune {
            std::string title;
            std::string description;
            std::string spinBtn;
            std::string adsBtn;
            std::string nextTry;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, spinBtn, adsBtn, nextTry); }
        };
        struct WheelOfFortuneFail {
            std::string title;
            std::string description;
            std::string buyBtn;
            std::string adsBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, buyBtn, adsBtn); }
        };
        // From here on come the actual values, one member per window and all held by value.
        // Creating the outer object creates the whole tree with empty strings, so a view can read
        // any path before or without a successful load and gets an empty text, not a null.
        InternetAlert internetAlert;
        // The second member of type InternetAlert. It is filled from its own place in the data and
        // does not copy or fall back to internetAlert.
        InternetAlert iapAlert;
        LastLevel lastLevel;
        LastQuest lastQuest;
        LanguageSettings languageSettings;
        MainSettings mainSettings;
        Lives lives;
        RateUs rate;
        RateUsWithDrop rateWithDrop;
        RateUsThx rateUsThx;
        RateUsInGameReview rateUsInGameReview;
        StartLevel startLevel;
        RestartLevel restartLevel;
        Bank bank;
        Quest quest;
        SkipQuest skipQuest;
        Dialog dialog;
        NotEnoughKeys notEnoughKeys;
        Quit quit;
        OutOfTurns outOfTurns;
        LevelQuit levelQuit;
        NewBoost newBoost;
        SignInReward signInReward;
        SignInError signInError;
        AssetsUpdate assetsUpdate;
        Reward reward;
        DailyBonus dailyBonus;
        SpecialOffer specialOffer;
        AfkSpecialOffer afkSpecialOffer;
        WithImageSpecialOffer withImageSpecialOffer;
        SimpleSpecialOffer simpleSpecialOffer;
        DoubleSpecialOfferWithSkin doubleSpecialOfferWithSkin;
        DoggyBank doggyBank;
        RestorePurchase restorePurchase;
        PendingBattlePassDrops pendingBattlePassDrops;
        BankCanceled bank_canceled;
        BoostHint boostHint;
        NoAds noAds;
        PrivacyPolicy privacyPolicy;
        BuyTurns buyTurns;
        DecorDisabledAds decorDisabledAds;
        NpcSkins npcSkins;
        NotesPermissionWindow notesPermissionWindow;
        SessionErrorWindow sessionErrorWindow;
        MailWindow mail;
        RewardGroup rewardGroup;
        SignIn signIn;
        AskIDFA askIDFA;
        FatalErrorWindow fatalErrorWindow;
        SubscriptionOffer subscriptionOffer;
        WebInternetAlert webInternetAlert;
        // Map here is the nested struct declared above, a section with a title, not a container.
        // PanelsLocale has a member of the same name, of type MapPanel, with a different text.
        Map map;
        BoostBuy boostBuy;
        BoostBuyForAds boostBuyForAds;
        BattlePassBuy battlePassBuy;
        AvatarWindow avatarWindow;
        AvatarNicknameWindow avatarNicknameWindow;
        ChaptersEndAlert chaptersEnd;
        BattlePass battlepass;
        NpcSkinConversion npcSkinConversion;
        MysteryCase mysteryCase;
        MysteryCaseBadBox mysteryCaseBadBox;
        MysteryCaseQuit mysteryCaseQuit;
        DeleteAccount deleteAccount;
        WheelOfFortune wheelOfFortune;
        WheelOfFortuneFail wheelOfFortuneFail;
        // The 66 sections are passed in two FIELDS calls, 35 up to pendingBattlePassDrops and 31
        // from bank_canceled on. Both calls work on the same fields object, so the split does not
        // add a level to the data. A new window goes into one of the two lists, and only one.
        void Bind(Core::Fields& fields) { FIELDS(fields, internetAlert, iapAlert, lastLevel, lastQuest, languageSettings, mainSettings, lives, rate, rateWithDrop, rateUsThx, rateUsInGameReview, startLevel, restartLevel, bank, quest, skipQuest, dialog, notEnoughKeys, quit, outOfTurns, levelQuit, newBoost, signInReward, signInError, assetsUpdate, reward, dailyBonus, specialOffer, afkSpecialOffer, withImageSpecialOffer, simpleSpecialOffer, doubleSpecialOfferWithSkin, doggyBank, restorePurchase, pendingBattlePassDrops); FIELDS(fields, bank_canceled, boostHint, noAds, privacyPolicy, buyTurns, decorDisabledAds, npcSkins, notesPermissionWindow, sessionErrorWindow, mail, rewardGroup, signIn, askIDFA, fatalErrorWindow, subscriptionOffer, webInternetAlert, map, boostBuy, boostBuyForAds, battlePassBuy, avatarWindow, avatarNicknameWindow, chaptersEnd, battlepass, npcSkinConversion, mysteryCase, mysteryCaseBadBox, mysteryCaseQuit, deleteAccount, wheelOfFortune, wheelOfFortuneFail); }
    };
    // Twelve sections and no text directly at this level. Some member names repeat those of
    // windows, such as lives and map, so the first step of the path decides which text is read.
    struct PanelsLocale {
        struct LivesLocale {
            std::string full;
            void Bind(Core::Fields& fields) { FIELDS(fields, full); }
        };
        // This type and the three that follow have the same shape, a lone title, but are kept as
        // four types. One of them can thus gain a text without giving an unused member to the
        // others.
        struct TilesLocale {
            std::string title;
            void Bind(Core::Fields& fields) { FIELDS(fields, title); }
        };
        struct LevelInfo {
            std::string title;
            void Bind(Core::Fields& fields) { FIELDS(fields, title); }
        };
        struct QuestReminderLocale {
            std::string title;
            void Bind(Core::Fields& fields) { FIELDS(fields, title); }
        };
        struct FactReminderLocale {
            std::string title;
            void Bind(Core::Fields& fields) { FIELDS(fields, title); }
        };
        // Two wordings of one reminder. The view has to know whether the decor is available now or
        // later before it picks; an empty futureDescription is not replaced by description.
        struct DecorReminder {
            std::string description;
            std::string futureDescription;
            void Bind(Core::Fields& fields) { FIELDS(fields, description, futureDescription); }
        };
        struct DecorPanel {
            std::string simpleText;
            std::string buyFor;
            std::string advText;
            std::string advDescription;
            std::string advLoading;
            void Bind(Core::Fields& fields) { FIELDS(fields, simpleText, buyFor, advText, advDescription, advLoading); }
        };
        struct FriendsFeedPanel {
            std::string invite;
            std::string notification;
            std::string addFriend;
            std::string okInvite;
            std::string okGift;
            void Bind(Core::Fields& fields) { FIELDS(fields, invite, notification, addFriend, okInvite, okGift); }
        };
        // Read as panels.skins. The text for the remaining adverts is stored with its placeholder
        // intact, as Bind only fills strings. The view must put the number in, and a translation
        // must keep the placeholder exactly, or there is nothing to replace.
        struct SkinsPanel {
            std::string apply;
            /// "{number}": the adverts a card still needs.
            std::string adsLeft;
            void Bind(Core::Fields& fields) { FIELDS(fields, apply, adsLeft); }
        };
        struct MapPanel {
            std::string locationGoBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, locationGoBtn); }
        };
        struct MoneyBox {
            std::string fullLabel;
            void Bind(Core::Fields& fields) { FIELDS(fields, fullLabel); }
        };
        struct BattlePassReminder {
            std::string description;
            void Bind(Core::Fields& fields) { FIELDS(fields, description); }
        };
        LivesLocale lives;
        TilesLocale tiles;
        LevelInfo levelInfo;
        QuestReminderLocale questReminder;
        FactReminderLocale factReminder;
        DecorReminder decorReminder;
        DecorPanel decorPanel;
        FriendsFeedPanel friendsFeedPanel;
        SkinsPanel skins;
        MapPanel map;
        MoneyBox moneyBox;
        BattlePassReminder battlePassReminder;
        // Lists the same twelve members as the declarations above, in the same order, which makes
        // a missing name easy to spot when the two are compared.
        void Bind(Core::Fields& fields) { FIELDS(fields, lives, tiles, levelInfo, questReminder, factReminder, decorReminder, decorPanel, friendsFeedPanel, skins, map, moneyBox, battlePassReminder); }
    };
    // Unlike windows and panels, this section has both kinds of member directly under it: five
    // plain strings and twenty nested sections. They share one FIELDS list.
    struct OverlaysLocale {
        struct MetaTutorial {
            std::string beatLevels;
            std::string completeTasks;
            std::string makeupDressupRenovate;
            void Bind(Core::Fields& fields) { FIELDS(fields, beatLevels, completeTasks, makeupDressupRenovate); }
        };
        struct LockBoost {
            std::string title;
            std::string description;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description); }
        };
        struct Welcome {
            std::string playBtn;
            std::string fbBtn;
            std::string saveTitle;
            void Bind(Core::Fields& fields) { FIELDS(fields, playBtn, fbBtn, saveTitle); }
        };
        // The outcome of a level is spread over several sections: this one, LevelWin, LevelFail
        // and LevelDoneAd. Each has its own title or description, and none of them refers to
        // another.
        struct AllGoalsComplete {
            std::string title;
            std::string reward;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, reward); }
        };
        struct LevelWin {
            std::string title;
            std::string mainBtn;
            std::string continueBtn;
            std::string watchBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, mainBtn, continueBtn, watchBtn); }
        };
        struct LevelFail {
            std::string title;
            std::string loseBtn;
            std::string playBtn;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, loseBtn, playBtn); }
        };
        struct LevelDoneAd {
            std::string description;
            std::string buttonAd;
            void Bind(Core::Fields& fields) { FIELDS(fields, description, buttonAd); }
        };
        struct BoostDrop {
            std::string title;
            void Bind(Core::Fields& fields) { FIELDS(fields, title); }
        };
        struct Loader {
            std::string title;
            void Bind(Core::Fields& fields) { FIELDS(fields, title); }
        };
        // Two prompts for the same gesture, one for skipping and one for going on. TutorialLocale
        // has a skip text of its own, tapToSkip, so a change here does not affect the tutorial.
        struct Tap {
            std::string tapSkip;
            std::string tapContinue;
            void Bind(Core::Fields& fields) { FIELDS(fields, tapSkip, tapContinue); }
        };
        // The third type named Reward, in the scope of OverlaysLocale. Because the scopes differ
        // there is no conflict, but code outside has to write the full name,
        // LocaleLibData::OverlaysLocale::Reward.
        struct Reward {
            std::string tapToOpen;
            void Bind(Core::Fields& fields) { FIELDS(fields, tapToOpen); }
        };
        struct ChapterComplete {
            std::string title;
            std::string adminTitle;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, adminTitle); }
        };
        // The steps are three fixed members, as in BattlePassInfo and MysteryCaseInfo. A language
        // with fewer steps can only leave a text empty, and a fourth step needs a change in this
        // struct and its Bind.
        struct MoneyBoxInfo {
            std::string title;
            std::string description;
            std::string step1;
            std::string step2;
            std::string step3;
            std::string levelComplete;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, step1, step2, step3, levelComplete); }
        };
        struct BattlePassInfo {
            std::string title;
            std::string description;
            std::string step1;
            std::string step2;
            std::string step3;
            std::string goladPass;
            std::string goladPassDescription;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, description, step1, step2, step3, goladPass, goladPassDescription); }
        };
        struct MoneyBoxLevel {
            std::string take;
            void Bind(Core::Fields& fields) { FIELDS(fields, take); }
        };
        // Three types of the same shape for three boosters, where one shared type would also have
        // compiled. The member is named lvlBoosterTip, so a text is read as
        // overlays.lvlBoosterTip.hammer.title. A tip for another booster needs a type or a reuse
        // of one, a member, and a name in the Bind of this struct.
        struct LevelBoosterTip {
            struct Hammer {
                std::string title;
                std::string description;
                void Bind(Core::Fields& fields) { FIELDS(fields, title, description); }
            };
            struct Sledgehammer {
                std::string title;
                std::string description;
                void Bind(Core::Fields& fields) { FIELDS(fields, title, description); }
            };
            struct Glove {
                std::string title;
                std::string description;
                void Bind(Core::Fields& fields) { FIELDS(fields, title, description); }
            };
            Hammer hammer;
            Sledgehammer sledgehammer;
            Glove glove;
            void Bind(Core::Fields& fields) { FIELDS(fields, hammer, sledgehammer, glove); }
        };
        // Three titles cover a decor, a skin and a decor skin, and two more texts cover the time
        // of unlocking. The kind of reward and its time are chosen separately, so any title can
        // meet either unlock text, and the wording must allow for that.
        struct DecorReward {
            std::string titleDecor;
            std::string titleSkin;
            std::string titleDecorSkin;
            std::string unlockOn;
            std::string unlockInFuture;
            void Bind(Core::Fields& fields) { FIELDS(fields, titleDecor, titleSkin, titleDecorSkin, unlockOn, unlockInFuture); }
        };
        // The two titles are alternatives for one place. Both names differ only in with and
        // without, so check the condition in the view when changing either of them.
        struct MysteryCaseReward {
            std::string withGrandPrizeTitle;
            std::string withoutGrandPrizeTitle;
            void Bind(Core::Fields& fields) { FIELDS(fields, withGrandPrizeTitle, withoutGrandPrizeTitle); }
        };
        struct MysteryCaseInfo {
            std::string title;
            std::string step1;
            std::string step2;
            std::string step3;
            void Bind(Core::Fields& fields) { FIELDS(fields, title, step1, step2, step3); }
        };
        struct BattlePassChestReward {
            std::string title;
            void Bind(Core::Fields& fields) { FIELDS(fields, title); }
        };
        // These five strings belong to the overlay section itself and have no struct of their own,
        // so the path is short: overlays.cutsceneHider. Four of the names are written wholly in
        // lower case, and Bind repeats them in that form.
        std::string cutsceneHider;
        std::string fewhoursearlier;
        std::string tobecontinued;
        std::string stillsometimelater;
        std::string andstill;
        MetaTutorial metaTutorial;
        LockBoost lockBoost;
        Welcome welcome;
        AllGoalsComplete allGoalsComplete;
        LevelWin levelWin;
        LevelFail levelFail;
        LevelDoneAd levelDoneAd;
        BoostDrop boostDrop;
        Loader loader;
        Tap tap;
        Reward reward;
        ChapterComplete chapterComplete;
        MoneyBoxInfo moneyBoxInfo;
        BattlePassInfo battlePassInfo;
        MoneyBoxLevel moneyBoxLevel;
        // Type and member differ in more than case here, LevelBoosterTip against lvlBoosterTip.
        // Searching for the type name alone will not find the places that read these texts.
        LevelBoosterTip lvlBoosterTip;
        DecorReward decorReward;
        MysteryCaseReward mysteryCaseReward;
        MysteryCaseInfo mysteryCaseInfo;
        BattlePassChestReward battlePassChestReward;
        // Takes the five strings first and the twenty sections after them. Renaming a member
        // without changing this list does not compile, whereas adding one without listing it does,
        // and leaves the new text empty.
        void Bind(Core::Fields& fields) { FIELDS(fields, cutsceneHider, fewhoursearlier, tobecontinued, stillsometimelater, andstill, metaTutorial, lockBoost, welcome, allGoalsComplete, levelWin, levelFail, levelDoneAd, boostDrop, loader, tap, reward, chapterComplete, moneyBoxInfo, battlePassInfo, moneyBoxLevel, lvlBoosterTip, decorReward, mysteryCaseReward, mysteryCaseInfo, battlePassChestReward); }
    };
    struct PopupLocale {
        std::string reshuffle;
        std::string nomoves;
        void Bind(Core::Fields& fields) { FIELDS(fields, reshuffle, nomoves); }
    };
    struct TutorialLocale {
        std::string tapToSkip;
        void Bind(Core::Fields& fields) { FIELDS(fields, tapToSkip); }
    };
    // Texts that do not belong to one window or panel. Sharing works only if views read them from
    // here: StartLevel has its own advButton, which is not linked to shared.buttons.advButton.
    struct SharedLocale {
        // One text for each unit, with no separate forms for one and for many. A view that builds
        // a duration has to join numbers and these texts itself.
        struct Time {
            std::string seconds;
            std::string minutes;
            std::string hours;
            std::string days;
            void Bind(Core::Fields& fields) { FIELDS(fields, seconds, minutes, hours, days); }
        };
        struct Buttons {
            std::string advButton;
            void Bind(Core::Fields& fields) { FIELDS(fields, advButton); }
        };
        Time time;
        Buttons buttons;
        void Bind(Core::Fields& fields) { FIELDS(fields, time, buttons); }
    };

    // The six roots are public and held by value, with no pointers between them. A copy of the
    // object is thus a complete, independent set of texts, and a reference to a string in it is
    // valid only as long as the object lives and the text is not assigned anew.
    WindowsLocale windows;
    PanelsLocale panels;
    OverlaysLocale overlays;
    PopupLocale popup;
    TutorialLocale tutorial;
    SharedLocale shared;

    // Leaves each string in the tree empty. A freshly made object is therefore usable at once,
    // though it shows no text until Bind has run with data.
    LocaleLibData();
    // Copies each string in the tree, which is costly compared with passing a reference. Prefer
    // const references where a view only reads.
    LocaleLibData(const LocaleLibData&);
    // The moves must be declared here because the class declares its own destructor, and C++ then
    // no longer generates them; without these lines a move would quietly become a full copy. The
    // noexcept matters too: std::vector moves its elements on growth only if that cannot throw,
    // and copies them otherwise.
    LocaleLibData(LocaleLibData&&) noexcept;
    LocaleLibData& operator=(const LocaleLibData&);
    LocaleLibData& operator=(LocaleLibData&&) noexcept;
    // Overrides a virtual destructor, so deleting the object through a BaseLibData pointer still
    // frees the strings of the tree.
    ~LocaleLibData() override;

    // The entry point of the whole walk and the only Bind here that is virtual; those of the
    // sections are ordinary members found by their static type. A seventh top section has to be
    // added to its list in the source file as well as to the members above.
    void Bind(Core::Fields& fields) override;
};
// clang-format on

}  // namespace Quorlin::Game
