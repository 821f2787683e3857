# Installs the build, and plays the installed game up to its first race with nothing but what lies in the prefix.
set(prefix ${BUILD}/install-test)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

foreach(file bin/velorun bin/velorun-server share/applications/velorun.desktop
        share/icons/hicolor/scalable/apps/velorun.svg)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "${file} was not installed")
    endif()
endforeach()

file(COPY ${BUILD}/velorun-drive DESTINATION ${prefix}/bin)
file(WRITE ${prefix}/first-race.drive "tap accept\nuntil ControlsInfoPopup\nautopilot 5\nshot ${prefix}/race.png\n")
execute_process(COMMAND ${prefix}/bin/velorun-drive --data-dir ${prefix}/data ${prefix}/first-race.drive
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${prefix})
