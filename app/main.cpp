// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RollamoApplication.h"

int main(int argc, char** argv) {
    return RunRollamo(argc, argv);
}
