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
# One intermediate file per target, so that installations into different places may run side by side.
string(MD5 ziel "$ENV{DESTDIR}${datadir}")
set(zwischen "${QUIRAN_DESKTOP_ZWISCHEN}/${ziel}/quiran.desktop")
file(WRITE "${zwischen}" "${eintrag}")
file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE FILES "${zwischen}")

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
