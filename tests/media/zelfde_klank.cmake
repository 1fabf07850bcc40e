# A tune rendered by fluidsynth with the small soundfont must equal, byte for byte, its render
# with the full soundfont that the small one is cut from.
#   cmake -DFLUIDSYNTH=... -DGROOT=full.sf2 -DKLEIN=small.sf2 -DDEUNTJE=tune.mid -DWERK=dir
#         -P zelfde_klank.cmake
file(MAKE_DIRECTORY ${WERK})
foreach(font GROOT KLEIN)
    execute_process(
        COMMAND ${FLUIDSYNTH} -ni -q -r 44100 -F ${WERK}/${font}.wav ${${font}} ${DEUNTJE}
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
file(REMOVE ${WERK}/GROOT.wav ${WERK}/KLEIN.wav)
if(NOT verschil EQUAL 0)
    message(FATAL_ERROR "${DEUNTJE} sounds different with ${KLEIN}")
endif()
