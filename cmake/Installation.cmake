# What "cmake --install" and the Debian package put where: the programs in bin/, the manuals in
# share/kelno-xrechnung/Hilfe, the menu entry, the AppStream data, the icons and the man page of
# kelno-cli. The program finds share/kelno-xrechnung from its own folder (../share), so every prefix
# works; an installed program keeps its data in the user's data folder, never under the prefix.
include(GNUInstallDirs)
set(KELNO_ID de.kelno.xrechnung)
set(KELNO_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(KELNO_INSTALL_SHARE ${CMAKE_INSTALL_DATADIR}/kelno-xrechnung)
# Named after the package, where Debian looks for the copyright and change log.
set(KELNO_INSTALL_DOC ${CMAKE_INSTALL_DATADIR}/doc/kelno-xrechnung)

install(TARGETS kelno kelno-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(KELNO_HANDBUECHER)
  install(FILES ${KELNO_HANDBUECHER} DESTINATION ${KELNO_INSTALL_SHARE}/Hilfe)
endif()

# The version goes into the AppStream data and the man page.
set(KELNO_METAINFO ${CMAKE_BINARY_DIR}/packaging/${KELNO_ID}.metainfo.xml)
configure_file(${KELNO_PACKAGING}/${KELNO_ID}.metainfo.xml ${KELNO_METAINFO} @ONLY)
set(KELNO_DESKTOP ${KELNO_PACKAGING}/${KELNO_ID}.desktop)
install(FILES ${KELNO_DESKTOP} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KELNO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${KELNO_PACKAGING}/copyright DESTINATION ${KELNO_INSTALL_DOC})

# Man pages and the change log are kept compressed (reproducibly: no name, no time stamp in the archive).
find_program(KELNO_GZIP gzip)
set(KELNO_GEPACKT)
foreach(paar "kelno.1=${CMAKE_INSTALL_MANDIR}/man1" "kelno-cli.1=${CMAKE_INSTALL_MANDIR}/man1"
             "changelog=${KELNO_INSTALL_DOC}")
  string(REPLACE "=" ";" paar "${paar}")
  list(GET paar 0 name)
  list(GET paar 1 ziel)
  set(datei ${CMAKE_BINARY_DIR}/packaging/${name})
  configure_file(${KELNO_PACKAGING}/${name} ${datei} @ONLY)
  if(KELNO_GZIP)
    add_custom_command(OUTPUT ${datei}.gz
      COMMAND ${KELNO_GZIP} -9 -n -f -k ${datei}
      DEPENDS ${datei}
      COMMENT "Compressing ${name}"
      VERBATIM)
    list(APPEND KELNO_GEPACKT ${datei}.gz)
    install(FILES ${datei}.gz DESTINATION ${ziel})
  else()
    install(FILES ${datei} DESTINATION ${ziel})
  endif()
endforeach()
add_custom_target(kelno_gepackt ALL DEPENDS ${KELNO_GEPACKT})

# The icons: PNGs drawn by the program's own symbol code at build time, and the same mark as SVG.
add_executable(kelno-symbole ${KELNO_PACKAGING}/KelnoSymbole.cpp)
target_link_libraries(kelno-symbole PRIVATE kelno_gui)
set(KELNO_SYMBOLE_DIR ${CMAKE_BINARY_DIR}/packaging/icons)
set(KELNO_SYMBOL_GROESSEN 16 24 32 48 64 128)
set(KELNO_SYMBOLE)
foreach(seite ${KELNO_SYMBOL_GROESSEN})
  list(APPEND KELNO_SYMBOLE ${KELNO_SYMBOLE_DIR}/${seite}x${seite}/apps/${KELNO_ID}.png)
endforeach()
add_custom_command(OUTPUT ${KELNO_SYMBOLE}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:kelno-symbole> ${KELNO_SYMBOLE_DIR}
          ${KELNO_SYMBOL_GROESSEN}
  DEPENDS kelno-symbole
  COMMENT "Icons ${KELNO_SYMBOLE_DIR}"
  VERBATIM)
add_custom_target(kelno_symbole ALL DEPENDS ${KELNO_SYMBOLE})
install(DIRECTORY ${KELNO_SYMBOLE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${KELNO_PACKAGING}/${KELNO_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME kelno-xrechnung)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kelno)
set(CPACK_PACKAGE_CONTACT "Kelno <kontakt@kelno.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write and check XRechnung electronic invoices")
set(CPACK_PACKAGE_DESCRIPTION "Kelno XRechnung keeps the master data of a business and writes
invoices to public authorities as XRechnung (UN/CEFACT CII), checked against
the schema and business rules. kelno-cli does the same for one invoice from a
JSON description.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not found by the library scan: the SQL drivers and the report's font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql, libqt6sql6-odbc")
include(CPack)
