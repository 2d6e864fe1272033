# SPDX-FileCopyrightText: 2026 The Rollamo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CTest: installs BUILD_DIR into PREFIX and checks the installed tree.

file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

set(apps ${PREFIX}/${DATADIR}/icons/hicolor)
set(component io.github.rollamo.Rollamo)
set(desktop ${PREFIX}/${DATADIR}/applications/${component}.desktop)
set(metainfo ${PREFIX}/${DATADIR}/metainfo/${component}.metainfo.xml)
set(expected
  ${PREFIX}/${BINDIR}/rollamo
  ${PREFIX}/${BINDIR}/rollamo-sim
  ${PREFIX}/${BINDIR}/rollamo-solve
  ${desktop}
  ${metainfo}
  ${apps}/scalable/apps/rollamo.svg
  ${PREFIX}/${MANDIR}/man6/rollamo.6
  ${PREFIX}/${MANDIR}/man6/rollamo-sim.6
  ${PREFIX}/${MANDIR}/man6/rollamo-solve.6)
foreach(size 32 48 64 128)
  list(APPEND expected ${apps}/${size}x${size}/apps/rollamo.png)
endforeach()
foreach(path ${expected})
  if(NOT EXISTS ${path})
    file(RELATIVE_PATH relative ${PREFIX} ${path})
    fail("missing: ${relative}")
  endif()
endforeach()

foreach(program rollamo rollamo-sim rollamo-solve)
  set(path ${PREFIX}/${BINDIR}/${program})
  if(EXISTS ${path} AND NOT IS_DIRECTORY ${path})
    file(READ ${path} magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
      fail("${program} is not an executable")
    elseif(READELF)
      execute_process(COMMAND ${READELF} -d ${path} OUTPUT_VARIABLE dynamic)
      if(dynamic MATCHES "\\((RPATH|RUNPATH)\\)[^\n]*")
        fail("${program} carries a library search path: ${CMAKE_MATCH_0}")
      endif()
    endif()
  endif()
endforeach()

# A PNG keeps its width and height in bytes 16 to 23 of its header.
foreach(size 32 48 64 128)
  set(png ${apps}/${size}x${size}/apps/rollamo.png)
  if(EXISTS ${png})
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" hex_size ${hex_size})
    string(LENGTH ${hex_size} digits)
    math(EXPR padding "8 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    if(NOT header STREQUAL "${zeros}${hex_size}${zeros}${hex_size}")
      fail("the ${size}x${size} icon is not ${size} by ${size} pixels")
    endif()
  endif()
endforeach()

# The entry must start the installed program and name the installed icon.
if(EXISTS ${desktop})
  file(READ ${desktop} entry)
  foreach(line "Exec=rollamo" "Icon=rollamo" "Categories=Game;BoardGame;")
    string(FIND "${entry}" "\n${line}\n" at)
    if(at EQUAL -1)
      fail("desktop entry: no line ${line}")
    endif()
  endforeach()
endif()

# Software centres find the entry by the component id, and every program the
# package installs; its release must be this version.
if(EXISTS ${metainfo})
  file(READ ${metainfo} component_text)
  foreach(tag "<id>${component}</id>"
              "<launchable type=\"desktop-id\">${component}.desktop</launchable>"
              "<release version=\"${VERSION}\""
              "<binary>rollamo</binary>" "<binary>rollamo-sim</binary>"
              "<binary>rollamo-solve</binary>")
    string(FIND "${component_text}" "${tag}" at)
    if(at EQUAL -1)
      fail("metainfo: no ${tag}")
    endif()
  endforeach()
endif()
foreach(page rollamo.6 rollamo-sim.6)
  set(path ${PREFIX}/${MANDIR}/man6/${page})
  if(EXISTS ${path})
    file(STRINGS ${path} title LIMIT_COUNT 1)
    string(FIND "${title}" "\"Rollamo ${VERSION}\"" at)
    if(at EQUAL -1)
      fail("${page}: its title line does not name version ${VERSION}")
    endif()
  endif()
endforeach()
# The game answers without a display.
foreach(program rollamo rollamo-sim)
  set(path ${PREFIX}/${BINDIR}/${program})
  if(EXISTS ${path})
    execute_process(COMMAND ${path} --version OUTPUT_VARIABLE said)
    if(NOT said STREQUAL "${program} ${VERSION}\n")
      fail("${program} --version says: ${said}")
    endif()
  endif()
endforeach()

macro(validate tool)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    fail("${tool} refused it:\n${output}")
  endif()
endmacro()
if(DESKTOP_FILE_VALIDATE AND EXISTS ${desktop})
  validate(desktop-file-validate ${DESKTOP_FILE_VALIDATE} ${desktop})
endif()
if(APPSTREAMCLI AND EXISTS ${metainfo})
  # Strict: a warning or an info fails too; only pedantic hints may stay.
  validate(appstreamcli ${APPSTREAMCLI} validate --pedantic --strict --no-net ${metainfo})
endif()
# groff's warnings go to standard error; a page that formats cleanly prints none.
if(GROFF)
  foreach(page rollamo.6 rollamo-sim.6 rollamo-solve.6)
    set(path ${PREFIX}/${MANDIR}/man6/${page})
    if(EXISTS ${path})
      execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${path} ERROR_VARIABLE warnings)
      if(NOT warnings STREQUAL "")
        fail("${page}:\n${warnings}")
      endif()
    endif()
  endforeach()
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "The installed tree is not what the desktop expects:\n${failures}")
endif()
