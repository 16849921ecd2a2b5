/*
 * Turns a gender given as a word or as a number into UserGender.
 */
#include "monetization/social/User.h"

namespace Quorlin::Game {
namespace {

constexpr std::string_view MaleText = "male";
constexpr std::int32_t MaleNumber = 0;
constexpr std::int32_t FemaleNumber = 1;
/// The social network's "not given", shown as male.
constexpr std::int32_t UnsetNumber = 2;

}  // namespace

// The comparison is exact and minds the case: "male" gives Male, but "MALE" gives Female.
void User::SetGender(std::string_view gender) { Gender = gender == MaleText ? UserGender::Male : UserGender::Female; }

void User::SetGender(std::int32_t gender) {
    if (gender == MaleNumber || gender == UnsetNumber)
        Gender = UserGender::Male;
    else if (gender == FemaleNumber)
        Gender = UserGender::Female;
}

}  // namespace Quorlin::Game
