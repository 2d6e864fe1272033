// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsFile.h"

#include "FileEncoding.h"
#include "IniText.h"
#include "NumberRule.h"
#include "SettingsStorage.h"
#include "SettingsText.h"

// Reads and writes single settings by joining the storage, encoding and INI layers. A read decodes
// the whole file, looks the key up and converts the value or the default to UTF-8 before cutting
// it; a missing file counts as empty text. A write edits the decoded text and encodes it again
// inside the callback of ChangeSettingsText, so it works on the text read under the lock.
std::string ReadSetting(std::string_view section, std::string_view key,
                        std::string_view defaultValue, int capacity) {
    const std::optional<std::string> bytes = ReadSettingsText();
    const DecodedFile file = DecodeFile(bytes.value_or(""));
    const std::optional<std::string_view> stored = FindIniValue(file.text, section, key);
    const std::string value = stored ? ValueText(file.encoding, *stored) : ToUtf8(defaultValue);
    return CutToCapacity(value, capacity);
}

std::int32_t ReadSettingNumber(std::string_view section, std::string_view key,
                               std::string_view defaultValue, int capacity) {
    // The cut comes before the parsing: with capacity 10, "1234567890" is read as 123456789.
    return SettingNumber(ReadSetting(section, key, defaultValue, capacity));
}

void WriteSetting(std::string_view section, std::string_view key, std::string_view text) {
    if (!IsWritableName(section, key)) return;
    // SetIniValue needs a value of one line.
    const std::string value = OneLineText(text);
    ChangeSettingsText([&](std::string_view old) {
        DecodedFile file = DecodeFile(old);
        // Names that are not text have no place in a UTF-16 file.
        const bool textNames = IsValidUtf8(section) && IsValidUtf8(key);
        if (file.encoding != FileEncoding::Bytes && !textNames) return std::string(old);
        file.text = SetIniValue(file.text, section, key, value);
        return EncodeFile(file);
    });
}
