#include "SettingsFile.h"

#include "IniText.h"
#include "NumberRule.h"
#include "SettingsStorage.h"
#include "SettingsText.h"

std::string ReadSetting(std::string_view section, std::string_view key,
                        std::string_view defaultValue, int capacity) {
    const std::optional<std::string> file = ReadSettingsText();
    const std::optional<std::string_view> stored =
        file ? FindIniValue(*file, section, key) : std::nullopt;
    return CutToCapacity(ToUtf8(stored.value_or(defaultValue)), capacity);
}

std::int32_t ReadSettingNumber(std::string_view section, std::string_view key,
                               std::string_view defaultValue, int capacity) {
    return SettingNumber(ReadSetting(section, key, defaultValue, capacity));
}

void WriteSetting(std::string_view section, std::string_view key, std::string_view text) {
    if (!IsWritableName(section, key)) return;
    const std::string value = OneLineText(text);
    ChangeSettingsText([&](std::string_view old) { return SetIniValue(old, section, key, value); });
}
