# Installation the way Debian installs its desktop programs, and the .deb that CPack makes from
# it (cpack -G DEB in the build folder):
#   bin/prijslab            the launcher, which starts the program from its own folder
#   bin/prijslab-tabel      the table checker
#   bin/prijslab-oefeningen the window in which a teacher makes a set of exercises
#   lib/prijslab/           the program and its sound module modules/libprijslab-geluid.so, with links
#                           Data, Beeld and Geluid to share/prijslab/
#   share/prijslab/         the exercise table, pictures and sounds
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man1, share/doc/prijslab,
#   share/lintian/overrides

set(PRIJSLAB_ONDERHOUDER
    "Prijslab-ontwikkelaars <maintainers@users.noreply.c-seed-68877423.example>")
set(PRIJSLAB_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/prijslab)
set(PRIJSLAB_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/prijslab)
set(pakket_bron ${PROJECT_SOURCE_DIR}/packaging)
set(pakket_bouw ${PROJECT_BINARY_DIR}/pakket)

# The changelog and the AppStream releases name the version of project() first.
file(STRINGS ${pakket_bron}/changelog eerste LIMIT_COUNT 1)
file(STRINGS ${pakket_bron}/prijslab.metainfo.xml uitgaven REGEX "<release version=")
list(GET uitgaven 0 nieuwste)
if(NOT eerste MATCHES "^prijslab \\(${PROJECT_VERSION}\\) " OR
   NOT nieuwste MATCHES "version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "Version ${PROJECT_VERSION}: add an entry for it at the top of "
                        "packaging/changelog and a <release> in packaging/prijslab.metainfo.xml")
endif()

install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/prijslab-launcher
        DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME prijslab)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/Data ${PROJECT_SOURCE_DIR}/data/Beeld
                  ${PROJECT_SOURCE_DIR}/data/Geluid
        DESTINATION ${PRIJSLAB_DATA_INSTALL_DIR})
install(FILES ${PRIJSLAB_KLEINE_SOUNDFONT} DESTINATION ${PRIJSLAB_DATA_INSTALL_DIR}/Geluid)
# The program finds its folders beside itself. Relative links keep the tree movable (and are
# what Debian wants within /usr).
if(IS_ABSOLUTE ${PRIJSLAB_DATA_INSTALL_DIR})
    set(naar_data ${PRIJSLAB_DATA_INSTALL_DIR})
else()
    file(RELATIVE_PATH naar_data /p/${PRIJSLAB_INSTALL_DIR} /p/${PRIJSLAB_DATA_INSTALL_DIR})
endif()
install(CODE "
    set(map \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${PRIJSLAB_INSTALL_DIR}\")
    foreach(deel Data Beeld Geluid)
        # an earlier installation may have copied the folder itself here
        if(IS_DIRECTORY \"\${map}/\${deel}\" AND NOT IS_SYMLINK \"\${map}/\${deel}\")
            file(REMOVE_RECURSE \"\${map}/\${deel}\")
        endif()
        message(STATUS \"Installing: \${map}/\${deel} -> ${naar_data}/\${deel}\")
        file(CREATE_LINK \"${naar_data}/\${deel}\" \"\${map}/\${deel}\" SYMBOLIC)
    endforeach()")

# Desktop entry, AppStream data and the icon in every size of the hicolor theme.
install(FILES ${pakket_bron}/prijslab.desktop ${pakket_bron}/prijslab-oefeningen.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pakket_bron}/prijslab.metainfo.xml ${pakket_bron}/prijslab-oefeningen.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(maat 48x48 64x64 128x128 256x256)
    install(FILES ${pakket_bron}/icons/${maat}/prijslab.png
                  ${pakket_bron}/icons/${maat}/prijslab-oefeningen.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${maat}/apps)
endforeach()
install(FILES ${pakket_bron}/icons/scalable/prijslab.svg
              ${pakket_bron}/icons/scalable/prijslab-oefeningen.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# A set as one file (*.prijslab): its type, which the window for making sets opens, shown with the
# window's own icon. Debian's shared-mime-info and hicolor triggers update their caches.
install(FILES ${pakket_bron}/prijslab-set.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME prijslab.xml)
foreach(maat 48x48 64x64 128x128 256x256)
    install(FILES ${pakket_bron}/icons/${maat}/prijslab-oefeningen.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${maat}/mimetypes
            RENAME application-x-prijslab-set.png)
endforeach()
install(FILES ${pakket_bron}/icons/scalable/prijslab-oefeningen.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME application-x-prijslab-set.svg)

# Manual pages and changelog compressed as Debian wants them (gzip -9n: no name, no time);
# the copyright file made from copyright.in and data/CREDITS.
set(gezipt "")
foreach(pagina prijslab prijslab-tabel prijslab-oefeningen)
    configure_file(${pakket_bron}/man/${pagina}.1 ${pakket_bouw}/${pagina}.1 @ONLY)
    list(APPEND gezipt ${pakket_bouw}/${pagina}.1)
endforeach()
configure_file(${pakket_bron}/changelog ${pakket_bouw}/changelog COPYONLY)
list(APPEND gezipt ${pakket_bouw}/changelog)
foreach(bestand IN LISTS gezipt)
    add_custom_command(OUTPUT ${bestand}.gz
        COMMAND gzip -9nf -k ${bestand}
        DEPENDS ${bestand}
        VERBATIM)
endforeach()
file(GLOB_RECURSE geleverd CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/data/Beeld/* ${PROJECT_SOURCE_DIR}/data/Geluid/*)
add_custom_command(OUTPUT ${pakket_bouw}/copyright
    COMMAND ${CMAKE_COMMAND} -DCREDITS=${PROJECT_SOURCE_DIR}/data/CREDITS
            -DSJABLOON=${pakket_bron}/copyright.in -DDATA=${PROJECT_SOURCE_DIR}/data
            -DGEMAAKT=Geluid/${PRIJSLAB_KLEINE_SOUNDFONT_NAAM}
            -DONDERHOUDER=${PRIJSLAB_ONDERHOUDER} -DUIT=${pakket_bouw}/copyright
            -P ${pakket_bron}/copyright.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/data/CREDITS ${pakket_bron}/copyright.in
            ${pakket_bron}/copyright.cmake ${geleverd}
    COMMENT "Writing the copyright file from data/CREDITS"
    VERBATIM)
list(TRANSFORM gezipt APPEND .gz)
add_custom_target(prijslab_pakketbestanden ALL DEPENDS ${gezipt} ${pakket_bouw}/copyright)
install(FILES ${pakket_bouw}/prijslab.1.gz ${pakket_bouw}/prijslab-tabel.1.gz
              ${pakket_bouw}/prijslab-oefeningen.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pakket_bouw}/changelog.gz ${pakket_bouw}/copyright
        DESTINATION ${PRIJSLAB_DOC_INSTALL_DIR})
install(FILES ${pakket_bron}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME prijslab)

# The .deb. Run-time dependencies come from the binaries (dpkg-shlibdeps), plus what the program
# uses without linking it: the General MIDI soundfont for the tunes, the Liberation fonts
# with which the windows' layout is measured, and Qt's Dutch translation of its own texts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME prijslab)
set(CPACK_PACKAGE_VENDOR "Prijslab-ontwikkelaars")
set(CPACK_PACKAGE_CONTACT ${PRIJSLAB_ONDERHOUDER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill in calculating discounts for primary-school pupils")
set(CPACK_PACKAGE_DESCRIPTION
    "Prijslab trains Dutch primary-school pupils in calculating discounts. Each
exercise shows an article with its picture and normal price and a discount
coupon; the pupil types the discount and the new price in euro. Every third
exercise is a bonus exercise with a special offer. An on-screen calculator, a
help text, background music and sounds for right and wrong answers go with it.
Everything the pupil sees is in Dutch.

The teacher chooses the level and the number of exercises. With
prijslab-oefeningen a teacher makes, checks, tries and shares a set of
exercises of their own (a plain folder with the table and its pictures);
prijslab-tabel checks a table from the command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# scripts/pakket-check finds the .deb by the version of project(), which it reads here.
file(CONFIGURE OUTPUT ${pakket_bouw}/versie CONTENT "${PROJECT_VERSION}\n")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
# lintian finds no errors and no warnings (the sound module lies one folder deeper than CPack's
# test for libraries that need ldconfig). Built with PRIJSLAB_DPKG_BUILDFLAGS (preset dev), the
# binaries have Debian's hardening. What it still notes, at the level of information:
# - binary-has-unneeded-section .comment: CPack strips with plain strip, which keeps the
#   compiler's identification;
# - package-contains-documentation-outside-usr-share-doc Data/prijslab.txt or Data/Help.txt:
#   the exercise table and the help text that the program reads, not documentation.
include(CPack)
