# Checks of the program as a whole: end-to-end play under Xvfb, the desktop
# files, and the installed tree.

find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
if(XVFB_RUN AND XDOTOOL)
  add_test(NAME endtoend
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/play.sh $<TARGET_FILE:veltrano>
            ${CMAKE_CURRENT_SOURCE_DIR}/data/e2e)
  set_tests_properties(endtoend PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
  add_test(NAME threetests
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/three-tests.sh $<TARGET_FILE:veltrano>
            ${CMAKE_CURRENT_SOURCE_DIR}/data/e2e)
  set_tests_properties(threetests PROPERTIES TIMEOUT 240 RUN_SERIAL TRUE)
else()
  message(WARNING "xvfb-run or xdotool missing: the end-to-end test is not registered")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE AND APPSTREAMCLI)
  add_test(NAME desktopfile
    COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/dist/org.veltrano.Veltrano.desktop)
  add_test(NAME metainfo
    COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
            ${PROJECT_SOURCE_DIR}/dist/org.veltrano.Veltrano.metainfo.xml)
endif()

if(XVFB_RUN AND XDOTOOL)
  add_test(NAME install
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/install.sh ${PROJECT_BINARY_DIR})
  set_tests_properties(install PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
endif()
