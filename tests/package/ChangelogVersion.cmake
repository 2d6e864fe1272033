# SPDX-FileCopyrightText: 2026 The Rollamo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CTest: the newest entry of CHANGELOG must be VERSION (native package,
# so no Debian revision).
file(STRINGS ${CHANGELOG} top LIMIT_COUNT 1)
if(NOT top MATCHES "^rollamo \\(([^)]*)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not start with a rollamo entry: ${top}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog is at version ${CMAKE_MATCH_1}, project() at ${VERSION}: "
                      "add a changelog entry for ${VERSION}")
endif()
