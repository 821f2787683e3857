# Starts the game on a machine with no display, and expects it to give up with `status` and to say why.
function(expect_refusal status reason)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER ${GAME} ${ARGN}
        RESULT_VARIABLE result ERROR_VARIABLE said TIMEOUT 30)
    if(NOT result STREQUAL status OR NOT said MATCHES "${reason}")
        message(SEND_ERROR "velorun ${ARGN} ended with ${result} and said:\n${said}")
    endif()
endfunction()

expect_refusal(1 "^velorun: no display[^\n]*\n$")
expect_refusal(2 "--turbo.*Usage:" --turbo)
expect_refusal(2 "1280x720.*Usage:" --size wide)
