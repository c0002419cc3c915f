# Runs while installing: writes the desktop entry with the full path of the installed quiran and
# refreshes the desktop's caches of the installed folders. A staged installation (DESTDIR) leaves the
# caches to the package's own scripts on the target system.
function(quiran_voller_pfad ordner ergebnis)
    if(IS_ABSOLUTE "${ordner}")
        set(${ergebnis} "${ordner}" PARENT_SCOPE)
    else()
        set(${ergebnis} "${CMAKE_INSTALL_PREFIX}/${ordner}" PARENT_SCOPE)
    endif()
endfunction()
quiran_voller_pfad("${QUIRAN_BINDIR}" bindir)
quiran_voller_pfad("${QUIRAN_DATADIR}" datadir)

# The program as a quoted argument of the Exec key: backslash, double quote, backquote and dollar are
# escaped for the quotes, every backslash once more for the key's string, and "%" doubled.
set(exec "${bindir}/quiran")
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
file(READ "${QUIRAN_DESKTOP_VORLAGE}" eintrag)
string(REPLACE "@QUIRAN_EXEC@" "\"${exec}\"" eintrag "${eintrag}")
# The entry is put together in a temporary folder of its own, never in the build tree: an installation
# run as another user (sudo) would leave there what the building user cannot remove. A folder that
# cannot take the entry fails the installation before that folder is made.
file(MAKE_DIRECTORY "$ENV{DESTDIR}${datadir}/applications")
execute_process(COMMAND mktemp -d -t quiran-desktop.XXXXXXXX OUTPUT_VARIABLE zwischen
    RESULT_VARIABLE ergebnis OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "No temporary folder for the desktop entry (mktemp: ${ergebnis})")
endif()
file(WRITE "${zwischen}/quiran.desktop" "${eintrag}")
file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE FILES "${zwischen}/quiran.desktop")
file(REMOVE_RECURSE "${zwischen}")

if("$ENV{DESTDIR}" STREQUAL "")
    foreach(schritt "update-mime-database;mime" "update-desktop-database;applications")
        list(GET schritt 0 werkzeug)
        list(GET schritt 1 ordner)
        # find_program keeps a variable that is already set: each tool gets its own.
        find_program(pfad_${ordner} NAMES ${werkzeug} NO_CACHE)
        set(werkzeug_pfad "${pfad_${ordner}}")
        if(werkzeug_pfad)
            execute_process(COMMAND "${werkzeug_pfad}" "${datadir}/${ordner}" TIMEOUT 60
                RESULT_VARIABLE ergebnis OUTPUT_QUIET ERROR_QUIET)
            if(NOT ergebnis EQUAL 0)
                message(WARNING "${werkzeug} ${datadir}/${ordner}: ${ergebnis}")
            endif()
        else()
            message(STATUS "${werkzeug} is missing: the desktop learns of Quiran at its next cache update")
        endif()
    endforeach()
endif()
