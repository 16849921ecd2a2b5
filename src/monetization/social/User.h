#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorlin::Game {

enum class UserGender : std::int32_t { Male = 0, Female = 1 };

/// One user of the social network: a friend of the player, or the player.
class User {
public:
    std::string Uid;
    std::string FirstName;
    std::string LastName;
    std::string PicLink50x50;
    std::string PicLink128x128;
    /// Empty while the user is online.
    std::string Online;
    UserGender Gender = UserGender::Male;
    std::uint32_t Age = 0;
    std::uint64_t LastOnline = 0;
    /// The user plays the game.
    bool isAppUser = false;

    /// "male" is Male, anything else Female.
    void SetGender(std::string_view gender);
    /// 0 and 2 are Male, 1 Female; other numbers leave it as it is.
    void SetGender(std::int32_t gender);
};

}  // namespace Quorlin::Game
