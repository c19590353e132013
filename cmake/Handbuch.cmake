# The user manuals beside the program: Hilfe/Benutzerhandbuch.pdf (German interface) and
# Hilfe/Manuel.pdf (English interface), made from the Markdown texts in resources/hilfe by the small
# tool kelno-handbuch. The "Hilfe" button of the main window opens them.
find_package(Qt6 REQUIRED COMPONENTS Gui)

add_executable(kelno-handbuch ${CMAKE_SOURCE_DIR}/src/tools/handbuch/main.cpp)
target_link_libraries(kelno-handbuch PRIVATE Qt6::Gui)

set(KELNO_HILFE_DIR ${CMAKE_BINARY_DIR}/Hilfe)
set(KELNO_HANDBUECHER)
# Source text and the file name the program looks for.
foreach(paar "Benutzerhandbuch.md=Benutzerhandbuch.pdf" "Manual.md=Manuel.pdf")
  string(REPLACE "=" ";" paar "${paar}")
  list(GET paar 0 quelle)
  list(GET paar 1 ziel)
  set(quelle ${CMAKE_SOURCE_DIR}/resources/hilfe/${quelle})
  set(ziel ${KELNO_HILFE_DIR}/${ziel})
  # Offscreen: the build runs without a display.
  add_custom_command(OUTPUT ${ziel}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:kelno-handbuch> ${quelle} ${ziel}
    DEPENDS ${quelle} kelno-handbuch
    COMMENT "User manual ${ziel}"
    VERBATIM)
  list(APPEND KELNO_HANDBUECHER ${ziel})
endforeach()
add_custom_target(kelno_handbuch ALL DEPENDS ${KELNO_HANDBUECHER})
