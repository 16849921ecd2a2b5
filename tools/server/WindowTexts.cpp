/*
 * Picks one of two fixed text tables by the language part of a locale code and gives it out as
 * JSON text. Nothing is kept between calls: the chosen table is built anew each time. The choice
 * is for the whole table, so no single text falls back to the other language.
 */
#include "server/WindowTexts.h"

#include <cctype>

#include <nlohmann/json.hpp>

namespace Quorlin::Server {
namespace {

using nlohmann::json;

// The JSON library reads a brace list as an object when each element is a pair starting with a
// string, and as an array otherwise. So {"yes", "confirm"} stays an array of two words, while the
// lists around it become objects. The word quoted in "confirmLabel" is also in
// "confirmationDictionary"; change both together.
json English() {
    return {
        {"versionControl",
         {{"title", "Choose your progress"},
          {"description", "This game was also played on another device. Which progress do you want to keep?"},
          {"selectBtn", "Select"},
          {"date", "Saved on "}}},
        {"versionAlert",
         {{"title", "Are you sure?"},
          {"confirmLabel", "The other progress will be lost for good. Type \"yes\" to confirm:"},
          {"okLabel", "OK"},
          {"cancelBtn", "Cancel"},
          {"confirmBtn", "Confirm"},
          {"confirmationDictionary", {"yes", "confirm"}}}},
        {"appVersion",
         {{"title", "Update required"},
          {"description", "A new version of the game is available. Please update to keep playing."},
          {"okBtn", "Update"}}},
        {"libraryUpdate",
         {{"title", "Update available"},
          {"description", "Update the game to get the newest levels and stories."},
          {"okBtn", "Update"},
          {"cancelBtn", "Later"}}},
        {"libraryError",
         {{"title", "Download failed"},
          {"description", "The game could not download new content. Check your connection."},
          {"tryLater", "Try later"},
          {"retry", "Retry"},
          {"support", "Support"}}},
        {"diskFull",
         {{"title", "Not enough space"},
          {"description", "Clear up some space and restart the game."},
          {"okBtn", "OK"}}},
    };
}

// Has the same keys as English(); a key added to one table must be added to the other, or it is
// absent for that language. The literals must be compiled as UTF-8, since dump() throws on other
// bytes.
json Russian() {
    return {
        {"versionControl",
         {{"title", "Выберите прогресс"},
          {"description", "В игру играли и на другом устройстве. Какой прогресс оставить?"},
          {"selectBtn", "Выбрать"},
          {"date", "Сохранено "}}},
        {"versionAlert",
         {{"title", "Вы уверены?"},
          {"confirmLabel", "Другой прогресс будет потерян навсегда. Введите «да», чтобы подтвердить:"},
          {"okLabel", "ОК"},
          {"cancelBtn", "Отмена"},
          {"confirmBtn", "Подтвердить"},
          {"confirmationDictionary", {"да", "подтверждаю"}}}},
        {"appVersion",
         {{"title", "Нужно обновление"},
          {"description", "Вышла новая версия игры. Обновите её, чтобы продолжить."},
          {"okBtn", "Обновить"}}},
        {"libraryUpdate",
         {{"title", "Доступно обновление"},
          {"description", "Обновите игру, чтобы получить новые уровни и истории."},
          {"okBtn", "Обновить"},
          {"cancelBtn", "Позже"}}},
        {"libraryError",
         {{"title", "Ошибка загрузки"},
          {"description", "Не удалось загрузить новые данные. Проверьте подключение."},
          {"tryLater", "Позже"},
          {"retry", "Повторить"},
          {"support", "Поддержка"}}},
        {"diskFull",
         {{"title", "Недостаточно места"}, {"description", "Освободите место и перезапустите игру."}, {"okBtn", "ОК"}}},
    };
}

// Gives the lowercase text before the first "-" or "_": "ru-RU" and "RU_ru" both become "ru",
// while "rus" stays as it is. An empty locale gives an empty language and so the English table.
std::string Language(const std::string& locale) {
    std::string language;
    for (char c : locale) {
        if (c == '-' || c == '_') break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language;
}

}  // namespace

std::string WindowTexts::For(const std::string& locale) {
    return (Language(locale) == "ru" ? Russian() : English()).dump();
}

}  // namespace Quorlin::Server
