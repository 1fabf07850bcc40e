# The package's copyright file made from data/CREDITS: each group becomes a Files paragraph;
# a group without its copyright or licence, a licence without a text, or a shipped file that
# no group names stops the build with a message that says which.

set(mislukt FALSE)

# naam: the case; credits: the CREDITS text; bestanden: files under the data folder;
# verwacht: text the copyright file holds, or "FOUT:" and the message that stops it; after
# these, files that the build makes into the data folders.
function(geval naam credits bestanden verwacht)
    set(map ${WERK}/${naam})
    file(REMOVE_RECURSE ${map})
    file(WRITE ${map}/CREDITS "${credits}")
    foreach(bestand IN LISTS bestanden)
        file(WRITE ${map}/${bestand} "")
    endforeach()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DCREDITS=${map}/CREDITS -DSJABLOON=${SJABLOON} -DDATA=${map}
                "-DGEMAAKT=${ARGN}"
                "-DONDERHOUDER=A <a@b.c>" -DUIT=${map}/copyright -P ${GENERATOR}
        RESULT_VARIABLE status ERROR_VARIABLE fout OUTPUT_QUIET)
    if(verwacht MATCHES "^FOUT:(.*)$")
        set(bericht "${CMAKE_MATCH_1}")
        # CMake wraps a message at its own width, so where a line breaks depends on the path.
        string(REGEX REPLACE "[ \n]+" " " fout "${fout}")
        string(FIND "${fout}" "${bericht}" plek)
        if(status EQUAL 0 OR plek LESS 0)
            message(SEND_ERROR "${naam}: expected to stop with \"${bericht}\", "
                               "got status ${status}: ${fout}")
        endif()
    else()
        if(NOT status EQUAL 0)
            message(SEND_ERROR "${naam}: stopped: ${fout}")
            return()
        endif()
        file(READ ${map}/copyright uit)
        string(FIND "${uit}" "${verwacht}" plek)
        if(plek LESS 0)
            message(SEND_ERROR "${naam}: expected\n${verwacht}\nin\n${uit}")
        endif()
    endif()
endfunction()

set(goede_groep "== Pictures (Beeld/a.png,\n   Beeld/art_*.png) ==\nCopyright: 2026 A; B [c]\nCopyright: 2010 D\nLicense: GPL-3+ and OFL-1.1\nDrawn [here]; twice.\n\nMore.\n")

geval(goed "Intro text, no group.\n\n${goede_groep}\n== Tunes (Geluid/*.mid) ==\nCopyright: 2001 E\nLicense: GPL-3+\n"
      "Beeld/a.png;Beeld/art_x.png;Geluid/deuntje.mid"
      "Files:\n data/Beeld/a.png\n data/Beeld/art_*.png\nCopyright:\n 2026 A; B [c]\n 2010 D\nLicense: GPL-3+ and OFL-1.1\nComment: Pictures.\n Drawn [here]; twice.\n .\n More.\n\nFiles:\n data/Geluid/*.mid\nCopyright:\n 2001 E\nLicense: GPL-3+\nComment: Tunes.\n\nLicense: GPL-3+\n")
geval(ontbrekende_licentie "== Tunes (Geluid/*.mid) ==\nCopyright: 2001 E\nFrom somewhere.\n"
      "Geluid/deuntje.mid" "FOUT:the group \"Tunes\" has no License: line")
geval(ontbrekende_copyright "== Tunes (Geluid/*.mid) ==\nLicense: GPL-3+\n"
      "Geluid/deuntje.mid" "FOUT:the group \"Tunes\" has no Copyright: line")
geval(licentie_zonder_tekst "== Tunes (Geluid/*.mid) ==\nCopyright: 2001 E\nLicense: CC-BY-4.0\n"
      "Geluid/deuntje.mid" "FOUT:names the licence CC-BY-4.0")
geval(bestand_zonder_groep "${goede_groep}"
      "Beeld/a.png;Geluid/deuntje.mid" "FOUT:Geluid/deuntje.mid is shipped, but no group names it")
geval(kop_zonder_bestanden "== Tunes ==\nCopyright: 2001 E\nLicense: GPL-3+\n"
      "" "FOUT:names no files in brackets")
geval(gemaakt_zonder_groep "${goede_groep}"
      "Beeld/a.png" "FOUT:Geluid/klein.sf2 is shipped, but no group names it" "Geluid/klein.sf2")
