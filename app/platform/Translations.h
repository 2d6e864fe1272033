// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program speaks the desktop's language when it ships a translation for
// it, and English otherwise. Qt's own texts (Yes, No, the standard dialogs)
// follow in the same language.

// The first of the desktop's languages that the program ships ("de", "pt_BR")
// and an installed font can draw, or an empty text when English comes first or
// nothing of the list is shipped.
QString ShippedLanguage();

// Installs the program's and Qt's translations of ShippedLanguage() on the
// running application. Without a shipped language nothing is installed.
void InstallTranslations();

// A number with decimals, such as the hint's expected points: with a point in
// English, with the decimal mark of the language in use otherwise.
QString DecimalText(double value, int decimals);
