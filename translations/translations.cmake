# The program's catalogues: each .ts here compiled to a .qm with lrelease
# and the lot compiled into the target given (translations.qrc, under
# :/translations), so the program, its tests and its package carry the same
# ones. `update-translations` brings the .ts files up to the sources with
# lupdate; the `translations` test fails while they lag behind.
set(VELTRANO_LANGUAGES de en es fr)
# The folders whose sources hold texts the user sees.
set(VELTRANO_TRANSLATED_FOLDERS app atlas core help lists platform progress quiz review scores store update)

find_program(VELTRANO_LRELEASE lrelease
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)
find_program(VELTRANO_LUPDATE lupdate
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)

function(veltrano_add_translations target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
  set(qrc ${dir}/translations.qrc)
  set(qrc_text "<RCC>\n  <qresource prefix=\"/translations\">\n")
  set(qm_files)
  foreach(language IN LISTS VELTRANO_LANGUAGES)
    set(ts ${PROJECT_SOURCE_DIR}/translations/veltrano_${language}.ts)
    set(qm ${dir}/veltrano_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${VELTRANO_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      VERBATIM)
    list(APPEND qm_files ${qm})
    string(APPEND qrc_text "    <file>veltrano_${language}.qm</file>\n")
  endforeach()
  string(APPEND qrc_text "  </qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT ${qrc} CONTENT "${qrc_text}")
  # rcc by hand: the catalogues exist only once built. No time stamps, as
  # with the other resources.
  set(cpp ${dir}/qrc_translations.cpp)
  add_custom_command(OUTPUT ${cpp}
    COMMAND Qt6::rcc --name translations --format-version 1 -o ${cpp} ${qrc}
    DEPENDS ${qrc} ${qm_files}
    WORKING_DIRECTORY ${dir}
    VERBATIM)
  set_source_files_properties(${cpp} PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${cpp})
endfunction()

# lupdate over the sources, into the .ts files: the same command as the test
# runs. Line numbers stay out, so a .ts changes only with its texts; the
# English file holds the counted texts alone.
set(VELTRANO_LUPDATE_ARGS -silent -locations none -extensions cpp,h -I .)
set(update_commands)
foreach(language IN LISTS VELTRANO_LANGUAGES)
  set(only)
  if(language STREQUAL "en")
    set(only -pluralonly)
  endif()
  list(APPEND update_commands
    COMMAND ${VELTRANO_LUPDATE} ${VELTRANO_LUPDATE_ARGS} -no-obsolete ${only}
            ${VELTRANO_TRANSLATED_FOLDERS} -ts translations/veltrano_${language}.ts)
endforeach()
add_custom_target(update-translations ${update_commands}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  VERBATIM)
