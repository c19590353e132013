# The program folder holds DB/ beside the executables. A fresh local database is placed there when none
# exists; an existing one is never overwritten (it holds the user's data).
#
# Included by the top CMakeLists.txt; the build runs this same file again in script mode (cmake -P),
# where it creates the database with "kelno-cli init-db" only when the file is missing.
if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT EXISTS "${ZIEL}")
    execute_process(COMMAND "${KELNO_CLI}" init-db "${ZIEL}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "kelno-cli init-db ${ZIEL} failed (${status})")
    endif()
  endif()
  return()
endif()

set(KELNO_PROGRAMM_DB "${CMAKE_BINARY_DIR}/DB/Daten.sqlite")
# Runs on every build but acts only when the file is missing.
add_custom_target(kelno_programm_db ALL
  COMMAND ${CMAKE_COMMAND} -DKELNO_CLI=$<TARGET_FILE:kelno-cli> -DZIEL=${KELNO_PROGRAMM_DB}
          -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS kelno-cli
  COMMENT "Program folder database ${KELNO_PROGRAMM_DB}"
  VERBATIM)
