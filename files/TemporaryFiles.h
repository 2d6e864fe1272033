// SPDX-FileCopyrightText: 2026 The Rollamo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileDescriptor.h"

#include <string>
#include <string_view>

// The temporary files in which a file's new text is written before it is renamed
// over the file: "<name>.tmp." and six random letters or digits, beside it.

// A new temporary file for name in folder, made for this writer alone; tempName
// receives its name. Empty when none can be made.
FileDescriptor CreateTemporaryFile(int folder, std::string_view name, std::string& tempName);

// Removes the temporary files for name in folder that writers killed before
// their rename left behind. Call it only while holding the file's lock, when no
// other writer can be at work.
void RemoveStaleTemporaryFiles(int folder, std::string_view name);
