# A tune rendered by fluidsynth with the small soundfont must equal, byte for byte, its render
# with the full soundfont that the small one is cut from; and so must its render at the music
# player's polyphony (24 voices), so that no note of it is ever cut off.
#   cmake -DFLUIDSYNTH=... -DGROOT=full.sf2 -DKLEIN=small.sf2 -DDEUNTJE=tune.mid -DWERK=dir
#         -P zelfde_klank.cmake
file(MAKE_DIRECTORY ${WERK})
set(STEMMEN_GROOT 256)
set(STEMMEN_KLEIN 256)
set(STEMMEN_SPELER 24)
set(SPELER ${KLEIN})
foreach(font GROOT KLEIN SPELER)
    execute_process(
        COMMAND ${FLUIDSYNTH} -ni -q -r 44100 -o synth.polyphony=${STEMMEN_${font}}
                -F ${WERK}/${font}.wav ${${font}} ${DEUNTJE}
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT EXISTS ${WERK}/${font}.wav)
        message(FATAL_ERROR "fluidsynth could not render ${DEUNTJE} with ${${font}}")
    endif()
endforeach()
file(SIZE ${WERK}/GROOT.wav grootte)
if(grootte LESS 1000000)
    message(FATAL_ERROR "the render of ${DEUNTJE} holds only ${grootte} bytes")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WERK}/GROOT.wav ${WERK}/KLEIN.wav
                RESULT_VARIABLE verschil)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WERK}/KLEIN.wav ${WERK}/SPELER.wav
                RESULT_VARIABLE stemmen)
file(REMOVE ${WERK}/GROOT.wav ${WERK}/KLEIN.wav ${WERK}/SPELER.wav)
if(NOT verschil EQUAL 0)
    message(FATAL_ERROR "${DEUNTJE} sounds different with ${KLEIN}")
endif()
if(NOT stemmen EQUAL 0)
    message(FATAL_ERROR "${DEUNTJE} needs more than ${STEMMEN_SPELER} voices at once")
endif()
