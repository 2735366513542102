# What a distribution needs besides the program: the licence, the man page,
# the Debian copyright and changelog, and the Debian package made by CPack
# (`bash tools/dev.sh package`).

find_program(GZIP gzip REQUIRED)

# Debian wants the man page and the changelog compressed, without a time
# stamp in the archive, so that every build makes the same package.
function(tonvera_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP} -9nc ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
endfunction()

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
tonvera_gzip(${packaging_dir}/tonvera.1 ${PROJECT_BINARY_DIR}/tonvera.1.gz)
tonvera_gzip(${packaging_dir}/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_target(tonvera_packaging_files ALL
  DEPENDS ${PROJECT_BINARY_DIR}/tonvera.1.gz ${PROJECT_BINARY_DIR}/changelog.gz)

install(FILES ${PROJECT_BINARY_DIR}/tonvera.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_dir}/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonvera)
set(CPACK_PACKAGE_VENDOR "The Tonvera developers")
set(CPACK_PACKAGE_CONTACT "The Tonvera developers <tonvera@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ear training for musicians")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary first and indents every line of this.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tonvera plays notes, intervals, chords, scales and the degree triads of a
key, and asks you to name them. In test mode it counts questions, answers
and right answers and shows your percentage; in practice mode every answer
button plays what it stands for, so that the candidates can be compared
with what was heard.

It sounds at once through its built-in General MIDI synthesizer
(FluidSynth with a SoundFont of the system), and can drive synthesizers
and keyboards through the system's MIDI ports (ALSA sequencer and JACK).")
# The libraries it links, found by dpkg-shlibdeps; then what it loads at run
# time: Qt's platform and SVG plugins (its icons and pictures are SVG), Qt's
# own translations (its buttons and context menus in the user's language) and a
# General MIDI SoundFont for the built-in synthesizer.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n, timgm6mb-soundfont | fluid-soundfont-gm | sf2-soundfont-gm")
include(CPack)
